/*
 * Turns script words into touches, keys, text and tilt. Touches, keys and focus go through the
 * driver, while text and tilt are injected directly and then given a frame, so that the game has
 * run with them before the command is answered.
 */
#include "platform/input/injection.h"
#include "playtest/commands.h"

namespace cc::playtest {
namespace {

const std::map<std::string, Key> kKeys{
    {"back", Key::Back}, {"escape", Key::Back}, {"enter", Key::Enter}, {"left", Key::Left},   {"right", Key::Right},
    {"up", Key::Up},     {"down", Key::Down},   {"space", Key::Space}, {"shift", Key::Shift}, {"a", Key::A},
    {"c", Key::C},       {"d", Key::D},         {"e", Key::E},         {"h", Key::H},         {"p", Key::P},
    {"s", Key::S},       {"w", Key::W}};

void tap(Call call) { call.driver.tap(call.arguments.word()); }

void press(Call call) {
  call.driver.hold(call.arguments.word());
  call.driver.step();
}

void release(Call call) {
  const std::string control = call.arguments.word();
  // The driver ignores a lift of something not held, so the mistake has to be caught here.
  if (!call.driver.isHolding(control)) throw Failure(control + " is not held");
  call.driver.lift(control);
  call.driver.step();
}

void drag(Call call) {
  // Braces evaluate their values from left to right, so x is read before y; a call in parentheses
  // would not promise that order.
  const vec2 from{call.arguments.number(), call.arguments.number()};
  const vec2 to{call.arguments.number(), call.arguments.number()};
  call.driver.drag(from, to);
}

void type(Call call) {
  input::inject::text(call.arguments.text());
  call.driver.step();
}

void key(Call call) {
  const std::string name = call.arguments.word();
  const auto found = kKeys.find(name);
  if (found == kKeys.end()) throw Failure("there is no key " + name);
  call.driver.strike(found->second);
}

void tilt(Call call) {
  // The clamp keeps the root real. A lean of 0.6 gives (0.6, -0.8, 0), which always has length 1.
  const float lean = std::clamp(call.arguments.number(), -1.f, 1.f);
  input::inject::acceleration({lean, -std::sqrt(1 - lean * lean), 0});
  call.driver.step();
}

void focus(Call call) { call.driver.setFocus(call.arguments.choice({"off", "on"}) == 1); }

}  // namespace

Commands inputCommands() {
  return {{"tap NAME", tap},      {"press NAME", press}, {"release NAME", release}, {"drag X1 Y1 X2 Y2", drag},
          {"type TEXT...", type}, {"key NAME", key},     {"tilt X", tilt},          {"focus on|off", focus}};
}

}  // namespace cc::playtest
