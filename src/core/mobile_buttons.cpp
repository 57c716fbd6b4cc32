/*
 * Reads the on-screen controls and the tilt in each LateUpdate(), writes them into the player's
 * car, then draws the boost gauge and effects from that car's state. Nothing happens until
 * CollectCars() has found the car, one step after this component is enabled or a spawn is
 * announced. Events set the flags for the fire boost and the pit lane. The automatic throttle
 * carries over between frames, while steering is worked out afresh.
 */
#include "core/mobile_buttons.h"

#include "core/car/car_controller.h"
#include "core/car/car_settings.h"
#include "core/game_mode.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "core/ui_controller.h"
#include "core/vram_get.h"
#include "garage/check_point.h"
#include "modes/challenges.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace cc {
namespace {

constexpr int kBlurMemoryMb = 2000;
constexpr float kFullNosInput = WVB_CarControllerV3::kFullBoost;
constexpr float kEmptyNos = WVB_CarControllerV3::kEmptyNos;
constexpr float kNosEffectSpeed = 35;
const Color kGoldenTint = rgb(0xFF7D00);

// How fast the automatic throttle opens, per second.
float throttleRate(const WVB_CarControllerV3& car) {
  static constexpr float kByGear[] = {0.2f, 0.4f, 0.6f, 0.8f, 0.9f};
  if (car.boostInput > 1) return 1.15f;
  // Gear 2 gives 0.6; a gear outside the table, such as 5 or -1, gives 1.
  return car.currentGear >= 0 && car.currentGear < int(std::size(kByGear)) ? kByGear[car.currentGear] : 1;
}

}  // namespace

void WVB_MobileButtons::Awake() {
  ins = this;
  DragRace = isGameMode(GameMode::Drag);
  canShow = device::systemMemoryMb() > kBlurMemoryMb && !VRamGet::LowEndDevice;
}

void WVB_MobileButtons::OnEnable() {
  listen(WVB_CarControllerV3::OnWVBPlayerSpawned, &WVB_MobileButtons::findCars);
  listen(QJ_PlayerHandler::OnFireBoostPicked, &WVB_MobileButtons::OnFireBoostPicked);
  listen(QJ_PlayerHandler::OnFireBoostOff, &WVB_MobileButtons::OnFireBoostOff);
  listen(CheckPoint::checkpointstart, &WVB_MobileButtons::enterPit);
  listen(CheckPoint::checkpointend, &WVB_MobileButtons::leavePit);
  findCars();
}

void WVB_MobileButtons::Start() {
  if (WVB_Settings::Instance().controllerType == WVB_Settings::ControllerType::Mobile) return;
  for (const auto& button : {gasButton, brakeButton, leftButton, rightButton, NOSButton, headLightsButton}) {
    button->object()->setActive(false);
  }
  // Also stops LateUpdate(), so with another controller type this component writes no inputs.
  setEnabled(false);
}

void WVB_MobileButtons::findCars() { startRoutine(CollectCars()); }

Routine WVB_MobileButtons::CollectCars() {
  co_await NextStep();
  carControllers = findComponents<WVB_CarControllerV3>();
  for (const auto& car : carControllers) {
    // If several cars carry the tag, the last one found wins. If none does, the previous Playercar
    // stays.
    if (car->object()->tag() == tags::kPlayer) Playercar = car;
  }
}

void WVB_MobileButtons::ChangeController(int index) {
  if (index < kButtons || index > kWheel) return;
  // Both flags are written each time, so they can't both be on; kButtons clears the two.
  WVB_Settings::Instance().useAccelerometerForSteering = index == kTilt;
  WVB_Settings::Instance().useSteeringWheelForSteering = index == kWheel;
}

void WVB_MobileButtons::LateUpdate() {
  if (!Playercar) return;
  showSkin();
  readThrottle();
  const float steering = readSteering();
  // Rest is 1, not 0, so drive() takes 1 off again before it adds the boost to the throttle.
  const float NOSInput = std::clamp(NOSButton->input * kFullNosInput, 1.f, kFullNosInput);
  if (Playercar->canControl && !Playercar->AIController) drive(*Playercar, steering, NOSInput);
  showGauge(*Playercar);
  showNosEffects(*Playercar);
}

void WVB_MobileButtons::showSkin() {
  const bool golden = QJ_PlayerHandler::GoldenNOS;
  for (const Skin& skin : skins) skin.image->sprite = golden ? skin.golden : skin.normal;
  for (const Ref<Image>& image : tinted) image->color = withAlpha(golden ? kGoldenTint : Color(1), image->color.a);
}

void WVB_MobileButtons::readThrottle() {
  const bool pedal = saved::AccType.get() != 0;
  gasButton->object()->setActive(pedal);
  if (pedal) {
    gasInput = gasButton->input;
  } else if (Playercar->changingGear || Playercar->brakeInput >= 1) {
    // A gear change or full braking drops the throttle at once, and it then opens again from zero.
    // Lighter braking leaves it opening.
    gasInput = 0;
  } else {
    gasInput = approach(gasInput, 1.f, Time::deltaTime() * throttleRate(*Playercar));
  }
}

float WVB_MobileButtons::readSteering() {
  const bool tilt = saved::ControllerType.get(1) == 0;
  leftButton->object()->setActive(!tilt && !DragRace);
  rightButton->object()->setActive(!tilt && !DragRace);
  if (DragRace) return 0;
  const float lean = input::acceleration().x * WVB_Settings::Instance().gyroSensitivity;
  // Holding both buttons equally cancels out to 0, and a strong lean is cut to full lock.
  return std::clamp(tilt ? lean : rightButton->input - leftButton->input, -1.f, 1.f);
}

void WVB_MobileButtons::drive(WVB_CarControllerV3& car, float steering, float NOSInput) {
  car.steerInput = steering;
  if (!DragRace) {  // which works the pedals itself
    // Gas 0.4 stays 0.4 with NOSInput at its resting 1, and becomes 0.6 with NOSInput at 1.2.
    car.gasInput = clamp01(gasInput + NOSInput - 1);
    car.brakeInput = brakeButton->input;
    car.handbrakeInput = 0;
  }
  car.boostInput = startingBoost + NOSInput;
  car.highBeamHeadLightsOn = headLightsButton->pressing;
  // This class only raises the flag, so a single touch of the brake is remembered.
  if (car.brakeInput > 0) Mode_Challenges::brakes = true;
}

void WVB_MobileButtons::showGauge(const WVB_CarControllerV3& car) {
  // A remainder below kEmptyNos is drawn as empty. The needle turns the other way from the fill: 0
  // puts it at 180 degrees, 0.25 at 135 and 1 at 0.
  const float fill = car.NoS < kEmptyNos ? 0 : clamp01(car.NoS / car.TotalNoS);
  nosFillBar->setFillAmount(fill);
  nosFillBottle->setFillAmount(fill);
  nosneedle->setLocalEulerAngles({0, 0, 180 - 180 * fill});
}

void WVB_MobileButtons::showNosEffects(const WVB_CarControllerV3& car) {
  // A fire boost disables the button, so boostCheck stands in for the press.
  const bool asked = (NOSButton->pressing || boostCheck) && car.canControl && Time::timeScale() > 0;
  const bool burning = asked && !insidePitlane && car.NoS > kEmptyNos && car.speed > kNosEffectSpeed;
  // A fire boost gets the blur without the two NOS effects.
  NOS_Effect1->setActive(burning && !boostCheck);
  NOS_Effect2->setActive(burning && !boostCheck);
  motionBlur->setEnabled(burning && canShow);
}

void WVB_MobileButtons::OnFireBoostPicked() {
  NOSButton->setEnabled(false);
  // Set only where blur can be shown, because blur is the one effect that boostCheck turns on.
  boostCheck = canShow;
}

void WVB_MobileButtons::OnFireBoostOff() {
  NOSButton->setEnabled(true);
  boostCheck = false;
}

}  // namespace cc
