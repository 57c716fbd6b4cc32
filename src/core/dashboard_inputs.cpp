/*
 * Drives the needle, the filled arc and the gear number from the player's car. That car reaches
 * bind either through the spawn event or through the search made on enabling. LateUpdate leaves
 * the dial as it is until a car is bound and can be controlled.
 */
#include "core/dashboard_inputs.h"

#include "core/car/car_controller.h"
#include "core/car/car_settings.h"
#include "core/tags.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr float kBoostOverrev = 1.165f;
constexpr float kFillAtRest = 0.19f;
constexpr float kFillSpan = 0.616f;

}  // namespace

void WVB_DashboardInputs1::OnEnable() {
  listen(WVB_CarControllerV3::OnWVBPlayerSpawned, &WVB_DashboardInputs1::bind);
  // A dial shown after the cars came out, as in a track race, finds the player's car among them.
  for (const auto& car : findComponents<WVB_CarControllerV3>()) bind(car);
}

void WVB_DashboardInputs1::bind(Ref<WVB_CarControllerV3> car) {
  if (car->object()->tag() == tags::kPlayer && !car->AIController) carController = car;
}

void WVB_DashboardInputs1::LateUpdate() {
  if (WVB_Settings::Instance().uiType == WVB_Settings::UIType::None) {
    object()->setActive(false);
    return setEnabled(false);
  }
  if (!carController || !carController->canControl) return;

  const WVB_CarControllerV3& car = *carController;
  const bool boosting = car.boostInput > 1 && car.NoS > WVB_CarControllerV3::kEmptyNos;
  // While boosting, the shown value moves gradually towards 1.165 times the engine's; otherwise it
  // copies the engine at once.
  RPM = boosting ? approach(RPM, car.engineRPM * kBoostOverrev, Time::deltaTime()) : car.engineRPM;
  CurrentGearTex->text = std::to_string(car.currentGear + 1);
  RPMNeedle->setLocalEulerAngles({0, 0, -RPM / kFullScaleRpm * kSweepDegrees});
  // At 4000 rpm the fill is 0.5 * 0.616 + 0.19 = 0.498, and the needle stands at -111 degrees.
  RpmFiller->setFillAmount(RPM / kFullScaleRpm * kFillSpan + kFillAtRest);
}

}  // namespace cc
