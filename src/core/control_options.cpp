/*
 * Saves the player's choice of controls and keeps the option buttons lit to match. OnClick stores
 * the choice before it calls refreshAll, which has every option found compare itself with the
 * saved value, so the button that lost the choice goes dark as the new one lights up.
 */
#include "core/control_options.h"

#include "core/car/car_controller.h"
#include "core/saved_keys.h"
#include "platform/analytics/analytics.h"

namespace cc {

void ControlOption::OnChangeOnBtn() { highlight->setActive(check()); }

void ControlOption::refreshAll() {
  for (const Ref<ControlOption>& option : findComponents<ControlOption>()) option->OnChangeOnBtn();
}

void QJ_Controller_Type::OnClick() {
  const bool buttons = controllerType == Type::keypad;
  saved::ControllerType.set(buttons ? 1 : 0);
  analytics::send(buttons ? "ControllerType_Buttons" : "ControllerType_Tilt");
  refreshAll();
}

bool QJ_Controller_Type::check() {
  // With nothing saved yet, 1 is stored before the value is read, so the keypad option starts out
  // lit.
  saved::ControllerType.setIfAbsent(1);
  if (const auto car = findComponent<WVB_CarControllerV3>()) car->GetControllerType();
  return (saved::ControllerType.get() != 0) == (controllerType == Type::keypad);
}

void QJ_Controller_Acc::OnClick() {
  saved::AccType.set(controllerAcc == Type::manual ? 1 : 0);
  refreshAll();
}

bool QJ_Controller_Acc::check() {
  saved::AccType.setIfAbsent(1);
  // Any saved value other than 0 means manual, which is also the default set above.
  return (saved::AccType.get() != 0) == (controllerAcc == Type::manual);
}

}  // namespace cc
