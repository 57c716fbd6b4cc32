/*
 * Keeps one camera flight after another running behind the menu. Update fades the cover in, fly
 * swaps cameras beneath it, and the end of the flight lets Update begin again.
 */
#include "menu/menu_flights.h"

#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace cc {

void MoveMainCameraTween::Awake() {
  for (int child = 0; child < object()->childCount(); ++child) menuCamera.push_back(object()->child(child));
}

void MoveMainCameraTween::Update() {
  if (isRuning || menuCamera.empty()) return;
  isRuning = true;
  switchScreen->object()->setActive(true);
  switchScreen->setAlpha(0);
  tween::fade(switchScreen, 1, kFadeSeconds).onComplete(this, [this] { fly(); });
}

void MoveMainCameraTween::fly() {
  tween::fade(switchScreen, 0, kFadeSeconds).onComplete(this, [this] { switchScreen->object()->setActive(false); });
  // The counter moves on as the flight starts, not as it ends; three cameras go 0, 1, 2, 0. Both
  // point lists need an entry for each child.
  const int flown = *cameraCounter;
  for (const Ref<Object>& camera : menuCamera) camera->setActive(false);
  const Ref<Object> camera = at(menuCamera, flown);
  camera->setActive(true);
  camera->setLocalPosition(at(initialPoints, flown));
  const float seconds = flown % 2 == 0 ? kEvenFlightSeconds : kOddFlightSeconds;
  tween::moveLocal(camera, at(moveToPoint, flown), seconds).onComplete(this, [this] { isRuning = false; });
  *cameraCounter = flown + 1 < int(menuCamera.size()) ? flown + 1 : 0;
}

void MoveMainCameraTween::OnDisable() { switchScreen->object()->setActive(false); }

}  // namespace cc
