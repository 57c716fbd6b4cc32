#pragma once

#include "platform/scene/event.h"

namespace cc {

class Text;

// The price tag over a previewed item that the car does not own. It is its own buy button.
class ItemPricingUI : public Component {
 public:
  static inline Event<> buyClickedItem;

  Ref<Text> itemPrice;

  // Moves the tag above an item of a window and shows the price.
  void placeOn(Ref<Object> item, int price);
  void SettingLayoutForUI(int price);
  void ShowPricingPanel();
  void BuyCurrentItem() { buyClickedItem.raise(); }
};

}  // namespace cc
