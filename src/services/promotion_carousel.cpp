/*
 * Turns through the pictures three seconds at a time: Update starts a wait when none is running,
 * and its end shows the next.
 */
#include "services/promotion_carousel.h"

#include "platform/bridge/bridge.h"

namespace cc {
namespace {

constexpr float kSecondsEach = 3;

}  // namespace

void CustomAdsScript::GoToAdsLink() { bridge::openLink(at(adsLinks, adCounter)); }

void CustomAdsScript::Start() { showCurrent(); }

void CustomAdsScript::Update() {
  if (!adShowing && !adsImgs.empty()) startRoutine(showNextLater());
}

void CustomAdsScript::OnDisable() {
  stopAllRoutines();
  // The stopped routine can no longer clear this, and left true it would keep Update from starting
  // another.
  adShowing = false;
}

Routine CustomAdsScript::showNextLater() {
  adShowing = true;
  co_await Seconds(kSecondsEach);
  adCounter = (adCounter + 1) % int(adsImgs.size());
  showCurrent();
  adShowing = false;
}

void CustomAdsScript::showCurrent() {
  for (int i = 0; i < int(adsImgs.size()); ++i) adsImgs[i]->setActive(i == adCounter);
}

}  // namespace cc
