/*
 * Counts time only between show and hide; running out does not hide the bar.
 */
#include "world/power_up_bar.h"

#include "platform/ui/image.h"

namespace cc {
namespace {

constexpr float kShareUntilRed = 0.8f;

}  // namespace

void PowerUpBar::show() {
  on_ = true;
  elapsed_ = 0;
  panel_->setActive(true);
}

void PowerUpBar::hide() {
  on_ = false;
  panel_->setActive(false);
}

void PowerUpBar::tick(float duration) {
  if (!on_) return;
  elapsed_ += Time::deltaTime();
  fill_->setFillAmount(1 - elapsed_ / duration);
  // Red is full at 80% of the duration. Of 10 s, 4 s leave the bar 60% full and half red, and 8 s
  // turn it wholly red.
  const float red = clamp01(elapsed_ / (kShareUntilRed * duration));
  fill_->color = {red, 1 - red, 0, 1};
}

}  // namespace cc
