/*
 * Draws the player's revolutions, shift mark, gear and speed on the dial in each frame. The car
 * arrives through the spawn event, and nothing is drawn before that or while the car cannot be
 * controlled.
 */
#include "modes/drag/drag_tachometer.h"

#include "core/car/car_controller.h"
#include "modes/drag_race.h"
#include "platform/scene/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr int kTrembleRpm = 25;
constexpr float kFillAtRest = 0.15f;

}  // namespace

void WVB_DashboardInputs::OnEnable() { listen(WVB_CarControllerV3::OnWVBPlayerSpawned, &WVB_DashboardInputs::bind); }

void WVB_DashboardInputs::bind(Ref<WVB_CarControllerV3> car) {
  if (!car->AIController) carController = car;
}

void WVB_DashboardInputs::Update() {
  if (!carController || !carController->canControl) return;
  const WVB_CarControllerV3& car = *carController;
  // The needle trembles only until the countdown begins. The car's own revolutions are not
  // touched.
  const float RPM = car.engineRPM + float(DragRace::r2 ? 0 : Random::range(-kTrembleRpm, kTrembleRpm));
  RPMNeedle->setLocalEulerAngles({0, 0, -degreesOf(RPM)});
  reqRpmNeedle->setLocalEulerAngles({0, 0, -degreesOf(car.reqRpm)});
  // With the mark at 6600 and the needle at 6300, the probe turns by 300 revolutions' worth, about
  // 7.2 degrees.
  zoneProbe->setLocalEulerAngles({0, 0, -degreesOf(RPM - car.reqRpm)});
  // Half scale, 4500, fills 0.5 of the image.
  RpmFiller->setFillAmount(RPM / kFullScaleRpm * kFillSpan + kFillAtRest);
  gearText->text = std::to_string(car.currentGear + 1);
  if (DragRace::RaceStarted == DragRace::kRacing) rpmText->text = std::to_string(int(car.speed));
  shiftMarker->setActive(!car.inTopGear());
}

}  // namespace cc
