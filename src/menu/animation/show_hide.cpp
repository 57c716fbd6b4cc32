/*
 * Slides a drawer in and out and fades a badge the opposite way. isOpen changes as soon as a slide
 * begins and steers the fade in Update, while the objects are switched over when the slide ends.
 */
#include "menu/animation/show_hide.h"

#include "platform/ui/canvas.h"

namespace cc {
namespace {

constexpr float kIconFlipSeconds = 0.25f;
constexpr float kFadeOutPerSecond = 5;
constexpr float kFadeInPerSecond = 1;

}  // namespace

void ShowHide::Start() {
  obj->setActive(false);
  crossPromoAd->setActive(true);
  isOpen = false;
}

void ShowHide::ShowPanel() {
  obj->setActive(true);
  slide(true);
}

void ShowHide::HidePanel() { slide(false); }

void ShowHide::slide(bool open) {
  isOpen = open;
  // Drops a slide under way, so that a quick change of mind leaves one tween moving the drawer.
  slide_.kill();
  slide_ = tween::moveLocal(object(), tween::kX, open ? animEndPoint : animStartPoint, animTime)
               .onComplete(this, [this, open] {
                 obj->setActive(open);
                 crossPromoAd->setActive(!open);
                 tween::scale(toggleBtnIcon, tween::kX, open ? -1 : 1, kIconFlipSeconds);
               });
}

void ShowHide::Update() {
  float& alpha = crossPromoAd->get<CanvasGroup>()->alpha;
  // Out in 0.2 seconds, in over a full one. The alpha already rises while the drawer closes, so
  // after a half-second slide the badge appears at about half strength.
  alpha = clamp01(alpha + (isOpen ? -kFadeOutPerSecond : kFadeInPerSecond) * Time::deltaTime());
}

}  // namespace cc
