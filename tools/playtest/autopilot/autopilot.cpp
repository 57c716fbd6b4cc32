#include "playtest/autopilot/autopilot.h"

#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/inspection.h"
#include "playtest/autopilot/intent.h"
#include "playtest/driver.h"
#include "playtest/road.h"

namespace cc::playtest {
namespace {

constexpr float kSteeringLead = 0.22f;  // seconds that the car goes on sideways after a button is let go
constexpr float kOnCourse = 0.3f;
constexpr int kFramesBetweenPrompts = 10;
constexpr float kRunUp = 60;  // metres in which the car gets up to a costly speed

// The buttons that move a halted run on; every manner presses them, so that a crashing car also leaves the pit.
constexpr const char* kPrompts[] = {"firewheel.ok", "danger.next", "pit.continue"};
// And those that the winning manner presses too: it starts the track race, takes every outrun and drives on after
// each win.
constexpr const char* kRacePrompts[] = {"start.go", "race.accept", "racewin.continue"};

// Hits below the costly speed are free, so it keeps the NOS for the run-up, and while it is slow it goes round the
// vehicles too near to gather speed for.
Intent crashingIntent() {
  const QJ_PlayerHandler& player = *QJ_PlayerHandler::instance;
  const float carZ = player.object()->position().z;
  const float runUp = player.speed > QJ_PlayerHandler::kCostlySpeed ? 0 : kRunUp;
  const auto isPrey = [carZ, runUp](Ref<Object> vehicle) { return vehicle->position().z > carZ + runUp; };
  Intent intent{.mayBrake = false, .usesNos = true, .isPrey = isPrey};
  for (const road::Thing& vehicle : road::traffic()) {
    const vec3 position = vehicle.root->position();
    if (isPrey(vehicle.root) && (!intent.goal || position.z < intent.goal->z)) intent.goal = position;
  }
  // On the way it takes the coins, as a player would.
  const auto coin = nextPickUp({pickUp::kGoldCoin});
  if (coin && (!intent.goal || coin->z < intent.goal->z)) intent.goal = coin;
  return intent;
}

std::vector<std::string> controlsFor(const Intent& intent) {
  if (intent.holds) return *intent.holds;
  const QJ_PlayerHandler& player = *QJ_PlayerHandler::instance;
  const Course course = plotCourse(intent);
  const float error = course.x - (player.object()->position().x + player.rigid->velocity.x * kSteeringLead);
  // The automatic throttle can only be held back by the brake.
  const bool tooFast = intent.topSpeed && player.speed > *intent.topSpeed;
  std::vector<std::string> controls;
  if ((course.blocked && intent.mayBrake) || (tooFast && saved::AccType.get() == 0)) {
    controls.push_back("run.brake");
  } else if (!tooFast) {
    controls.push_back("run.gas");
  }
  if (std::abs(error) > kOnCourse) controls.push_back(error > 0 ? "run.right" : "run.left");
  if (intent.usesNos && !course.blocked) controls.push_back("run.nos");
  return controls;
}

class Autopilot {
 public:
  Autopilot(Driver& driver, Manner manner) : driver_(driver), manner_(manner) {}

  void operator()() {
    std::vector<std::string> wanted;
    if (QJ_PlayerHandler::instance && manner_ != Manner::Off) {
      wanted = controlsFor(manner_ == Manner::Crash ? crashingIntent()
                           : manner_ == Manner::Win ? winningIntent()
                                                    : Intent{});
      if (Time::frameCount() % kFramesBetweenPrompts == 0) {
        wanted.insert(wanted.end(), std::begin(kPrompts), std::end(kPrompts));
        if (manner_ == Manner::Win) wanted.insert(wanted.end(), std::begin(kRacePrompts), std::end(kRacePrompts));
      }
    }
    holdExactly(wanted);
  }

  void retune(Manner manner) { manner_ = manner; }

 private:
  void holdExactly(const std::vector<std::string>& wanted) {
    // A finger stays with a control only while that can be pressed; a hidden one needs a new press when it returns.
    std::vector<std::string> reachable;
    std::ranges::copy_if(wanted, std::back_inserter(reachable),
                         [](const std::string& control) { return inspection::aimAt(control).point.has_value(); });
    for (const std::string& control : held_) {
      if (std::ranges::count(reachable, control) == 0) driver_.lift(control);
    }
    for (const std::string& control : reachable) {
      if (!driver_.isHolding(control)) driver_.hold(control);
    }
    held_ = reachable;
  }

  Driver& driver_;
  Manner manner_;
  std::vector<std::string> held_;
};

}  // namespace

void engage(Driver& driver, Manner manner) {
  if (Autopilot* running = driver.pilot.target<Autopilot>()) return running->retune(manner);
  driver.pilot = Autopilot(driver, manner);
}

}  // namespace cc::playtest
