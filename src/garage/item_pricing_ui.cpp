/*
 * Hangs the price tag over an item, scrolls it into view and springs it open, all from one call to
 * placeOn.
 */
#include "garage/item_pricing_ui.h"

#include "platform/tween/tween.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr float kHeightOverItem = 50;
constexpr float kSpringSeconds = 0.25f;

}  // namespace

void ItemPricingUI::placeOn(Ref<Object> item, int price) {
  // The parent comes first, since the position and scale below are relative to it.
  object()->setParent(item, Object::Keep::LocalPose);
  object()->setLocalPosition(kUp * kHeightOverItem);
  object()->setLocalScale(vec3(1));
  if (const Ref<ScrollRect> list = item->getInParent<ScrollRect>()) list->reveal(object());
  SettingLayoutForUI(price);
}

void ItemPricingUI::SettingLayoutForUI(int price) {
  itemPrice->text = std::to_string(price);
  ShowPricingPanel();
}

void ItemPricingUI::ShowPricingPanel() {
  // Stops a spring still running from the last item. The width then goes from 0.25 to 1.25 and
  // back to 1, each way in a quarter of a second.
  tween::killAll(object());
  object()->setLocalScale({0.25f, 1, 1});
  tween::scale(object(), {1.25f, 1, 1}, kSpringSeconds).onComplete(this, [this] {
    tween::scale(object(), vec3(1), kSpringSeconds);
  });
}

}  // namespace cc
