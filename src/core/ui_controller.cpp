/*
 * Turns holding a control into a gradual input between 0 and 1. Pointer events only set the flag,
 * and Update() moves the value each frame, so a sensitivity of 5 reaches full input in 0.2 s.
 */
#include "core/ui_controller.h"

#include "core/car/car_settings.h"
#include "core/game_mode.h"
#include "platform/ui/control.h"

namespace cc {

void WVB_UIController::OnEnable() {
  listen(get<Control>()->pressed, &WVB_UIController::OnPointerDown);
  listen(get<Control>()->released, &WVB_UIController::OnPointerUp);
  pressing = get<Control>()->isHeld();  // a finger may have waited on it through a fire boost
}

void WVB_UIController::Start() { DragRaceBoost = isGameMode(GameMode::Drag); }

void WVB_UIController::OnPointerDown() { pressing = true; }

void WVB_UIController::OnPointerUp() {
  // In a drag race the flag outlasts the finger, until OnDisable() clears it.
  if (!DragRaceBoost) pressing = false;
}

void WVB_UIController::Update() {
  const WVB_Settings& settings = WVB_Settings::Instance();
  input = clamp01(input + Time::deltaTime() * (pressing ? settings.UIButtonSensitivity : -settings.UIButtonGravity));
}

void WVB_UIController::OnDisable() {
  input = 0;
  pressing = false;
}

}  // namespace cc
