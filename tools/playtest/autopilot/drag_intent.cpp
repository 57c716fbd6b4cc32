#include "core/car/car_controller.h"
#include "core/mobile_buttons.h"
#include "core/player_handler.h"
#include "core/ui_controller.h"
#include "modes/drag/drag_table.h"
#include "modes/drag_race.h"
#include "playtest/autopilot/intent.h"

namespace cc::playtest {
namespace {

constexpr float kRpmPerGas = 1.1f;   // of the red line, with the clutch open
constexpr float kIntoTheGreen = 30;  // revolutions a minute
constexpr float kHintTimeScale = 0.1f;

// Feathers the pedal by where the needle is heading, since the needle lags.
bool wantsGas(const WVB_CarControllerV3& car) {
  const float green = car.reqRpm + (dragTable().greenFrom + dragTable().lateFrom) / 2;
  return car.gasInput * kRpmPerGas * car.maxEngineRPM < green;
}

}  // namespace

Intent dragIntent() {
  const WVB_CarControllerV3& car = *QJ_PlayerHandler::instance->carController;
  std::vector<std::string> holds;
  if (DragRace::RaceStarted == DragRace::kBurnout && wantsGas(car)) holds.push_back("run.gas");
  if (DragRace::RaceStarted != DragRace::kRacing) return {.holds = holds};

  // These two want fresh presses, so the finger lifts in every other frame.
  if (Time::frameCount() % 2 == 0) {
    const bool hinted = Time::timeScale() < kHintTimeScale;
    const bool due = car.engineRPM > car.reqRpm + dragTable().greenFrom + kIntoTheGreen && !car.changingGear;
    if (hinted || due) holds.push_back("run.gearup");
    if (hinted || (car.currentGear > 0 && !WVB_MobileButtons::ins->NOSButton->pressing)) holds.push_back("run.nos");
  }
  return {.holds = holds};
}

}  // namespace cc::playtest
