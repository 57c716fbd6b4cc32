/*
 * Writes the state of the car and of each of its wheels into a debug text every frame while
 * telemetry is on. Update makes the text on first use, so a car that never has the setting on
 * creates none, and describe builds the lines.
 */
#include "core/car/telemetry.h"

#include <fmt/format.h>

#include "core/car/car_controller.h"
#include "core/car/car_settings.h"
#include "core/car/wheel.h"
#include "platform/ui/debug_text.h"

namespace cc {
namespace {

constexpr float kFontSize = 12;

std::string describe(const WVB_CarControllerV3& car) {
  // Gears count from 0 inside and from 1 on screen, with reverse as a negative: currentGear 2
  // going forward shows 3, and gear 0 in reverse shows -1.
  std::string text = fmt::format("{:.0f} km/h  {:.0f} rpm  gear {}  clutch {:.2f}  NOS {:.0f}\nABS {}  TCS {}  ESP {}",
                                 car.speed, car.engineRPM, car.direction * (car.currentGear + 1), car.clutchInput,
                                 car.NoS, car.ABSAct, car.TCSAct, car.ESPAct);
  for (const Ref<WVB_WheelCollider>& wheel : car.allWheelColliders) {
    const WheelCollider& tyre = *wheel->wheelCollider;
    text += fmt::format("\n{}: torque {:.0f}  brake {:.0f}  grip {:.2f}  slip {:.2f} {:.2f}", wheel->object()->name,
                        tyre.motorTorque, tyre.brakeTorque, tyre.sidewaysStiffness, wheel->slip().x, wheel->slip().y);
  }
  return text;
}

}  // namespace

void CarTelemetry::Update() {
  if (!WVB_Settings::Instance().useTelemetry) return;
  if (!readOut_) {
    readOut_ = newDebugText({0, 0.5f});
    readOut_->size = kFontSize;
  }
  readOut_->text = carController->canControl ? describe(*carController) : "";
}

}  // namespace cc
