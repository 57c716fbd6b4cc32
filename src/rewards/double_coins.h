#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

class Button;
class Text;

// The results screen's button that multiplies the coins for an ad.
class DoubleCoins : public Component {
 public:
  static inline Ref<DoubleCoins> ins;
  static inline Static<bool> isDouble{false};  // its ad is showing
  static inline Static<bool> check{false};     // the reward has arrived

  Ref<Button> playAdButton;
  Ref<Text> reason;

  void WatchVideoAD();
  void CoinDoubled();

 private:
  void Start() override;
  void ShowAD();
  void VexoFailed();
};

}  // namespace cc
