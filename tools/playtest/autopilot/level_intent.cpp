/*
 * Turns the kind of level, and for a challenge its rule, into the autopilot's plan for the frame.
 * Fuel and crash levels get a fixed plan with a fresh goal, while a challenge starts from a
 * general plan that its goal and clock then adjust. Stars and targets are found by one shared
 * search for the nearest wanted object ahead, which keeps nothing between calls.
 */
#include "core/level_table.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "modes/levels/challenge_rules.h"
#include "modes/levels/level_kind.h"
#include "playtest/autopilot/intent.h"
#include "playtest/road.h"
#include "world/traffic_car.h"

namespace cc::playtest {
namespace {

using Goal = ChallengeRule::Goal;
using Clock = ChallengeRule::Clock;
using Limit = ChallengeRule::Limit;

constexpr int kLeftLanes = 1;  // the last lane left of the middle
// km/h, so that there is time to reach what comes down the road, and the distance lasts for the stars to come
constexpr float kHuntingSpeed = 100;

bool isTarget(Ref<Object> vehicle) {
  const Ref<QJ_TrafficCar> car = vehicle->get<QJ_TrafficCar>();
  return car && car->isDestructable;
}

// The nearest of these ahead of the car.
std::optional<vec3> nearestAhead(const std::vector<Ref<Object>>& things, bool (*wanted)(Ref<Object>)) {
  const float carZ = QJ_PlayerHandler::instance->object()->position().z;
  std::optional<vec3> nearest;
  for (const Ref<Object>& thing : things) {
    const vec3 position = thing->position();
    if (!wanted(thing) || position.z < carZ) continue;
    if (!nearest || position.z < nearest->z) nearest = position;
  }
  return nearest;
}

std::optional<vec3> nextStar() {
  // The lambda captures nothing, which lets it pass as the plain function pointer that
  // nearestAhead takes.
  return nearestAhead(activeRoots(), [](Ref<Object> root) { return root->name == "Star"; });
}

std::optional<vec3> nextTarget() {
  std::vector<Ref<Object>> vehicles;
  for (const road::Thing& vehicle : road::traffic()) vehicles.push_back(vehicle.root);
  return nearestAhead(vehicles, isTarget);
}

Intent challengeIntent() {
  const ChallengeRule& rule = challengeRule(saved::ChallengeNumber.get());
  Intent intent{.mayBrake = !rule.noBrakes, .usesNos = true};
  switch (rule.goal) {
    case Goal::Stars:
      intent.goal = nextStar();
      intent.topSpeed = kHuntingSpeed;
      // Overrides the true set for challenges above, as this goal is driven under a top speed.
      intent.usesNos = false;
      break;
    case Goal::Score:
    case Goal::CloseCalls:
    case Goal::ExactCloseCalls: intent.seeksNearMisses = true; break;
    default: break;
  }
  const bool keepsLeft =
      rule.goal == Goal::LeftStretch || rule.clock == Clock::LeftSide || rule.clock == Clock::LeftSideFromStart;
  // firstLane stays 0, so lanes 0 and 1 are left to drive in.
  if (keepsLeft) intent.lastLane = kLeftLanes;
  return intent;
}

}  // namespace

Intent levelIntent() {
  switch (currentLevelKind()) {
    case LevelKind::Fuel: return {.goal = nextPickUp({pickUp::kFuel}), .topSpeed = kHuntingSpeed};
    // The same test picks the goal and marks the prey, so the vehicle steered for is one that may
    // be hit.
    case LevelKind::Crash: return {.goal = nextTarget(), .isPrey = isTarget};
    case LevelKind::Challenge: break;
  }
  return challengeIntent();
}

}  // namespace cc::playtest
