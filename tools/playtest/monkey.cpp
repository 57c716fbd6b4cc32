#include <random>

#include "platform/render/screen.h"
#include "platform/ui/inspection.h"
#include "playtest/commands.h"

namespace cc::playtest {
namespace {

constexpr std::string_view kSpared = "quit.yes";
constexpr float kLongestRest = 0.4f;  // seconds

// Does what nobody planned for. Its dice are its own, so the game's draws stay as they would be.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), dice_(unsigned(engine().options().seed + Time::frameCount())) {}

  void act() {
    const float roll = fraction();
    if (roll < 0.7f) {
      tapAnyControl();
    } else if (roll < 0.9f) {
      touchAnywhere(roll < 0.8f);
    } else if (roll < 0.97f) {
      driver_.strike(Key::Back);
    } else {
      driver_.setFocus(false);
      rest();
      driver_.setFocus(true);
    }
    rest();
  }

 private:
  float fraction() { return std::uniform_real_distribution<float>()(dice_); }
  vec2 anyPoint() { return vec2{fraction(), fraction()} * vec2(screen::size()); }
  void rest() { driver_.runFor(fraction() * fraction() * kLongestRest); }

  void tapAnyControl() {
    std::vector<inspection::ControlInfo> controls = inspection::controls();
    std::erase_if(controls, [](const auto& control) { return !control.reachable || control.name == kSpared; });
    if (controls.empty()) return driver_.step();
    const std::string name = controls[dice_() % controls.size()].name;
    if (inspection::aimAt(name).point) driver_.tap(name);
  }

  void touchAnywhere(bool moving) {
    // The button may slide under the finger, so there are no blind touches while it is on screen.
    if (std::ranges::count(inspection::controls(), kSpared, &inspection::ControlInfo::name) > 0) return driver_.step();
    const vec2 from = anyPoint();
    driver_.drag(from, moving ? anyPoint() : from);
  }

  Driver& driver_;
  std::mt19937 dice_;
};

void monkey(Call call) {
  const double end = call.driver.secondsRun() + call.arguments.seconds();
  Monkey animal(call.driver);
  while (call.driver.secondsRun() < end) {
    if (engine().quitRequested()) throw Failure("the game has quit");
    animal.act();
  }
}

}  // namespace

Commands monkeyCommands() { return {{"monkey S", monkey}}; }

}  // namespace cc::playtest
