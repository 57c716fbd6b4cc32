/*
 * Builds the rows of tabs for steering and throttle. A tab carries an option component that knows
 * which choice it stands for, and a click goes straight to that component.
 */
#include "content/screens/driving_options.h"

#include "core/control_options.h"

namespace cc {
namespace {

// Works for any component with a `highlight` and an `OnClick`. The caller must set the choice on
// the returned reference, as nothing here does.
template <class Option>
Option& addOption(Widget row, std::string_view screen, std::string_view name, std::string text) {
  const Widget tab = row.tab(fmt::format("{}.{}", screen, name), std::move(text));
  const Ref<Option> option = tab->add<Option>();
  option->highlight = tab.part("selected");
  tab.onClick(option, &Option::OnClick);
  return *option;
}

}  // namespace

Widget addSteeringOptions(Widget parent, std::string_view screen) {
  using Steering = QJ_Controller_Type;
  const Widget row = parent.row();
  // In the order of the settings panel's steering choice.
  addOption<Steering>(row, screen, "tilt", "TILT").controllerType = Steering::Type::accelerometer;
  addOption<Steering>(row, screen, "buttons", "BUTTONS").controllerType = Steering::Type::keypad;
  return row;
}

Widget addThrottleOptions(Widget parent, std::string_view screen) {
  using Throttle = QJ_Controller_Acc;
  const Widget row = parent.row();
  addOption<Throttle>(row, screen, "auto", "AUTO").controllerAcc = Throttle::Type::automatic;
  addOption<Throttle>(row, screen, "pedal", "PEDAL").controllerAcc = Throttle::Type::manual;
  return row;
}

}  // namespace cc
