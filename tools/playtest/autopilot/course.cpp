/*
 * Picks the sideways position to steer for and tells whether the road there is blocked. plotCourse
 * has traffic, racers and a closed lane listed by the time until the car draws level, and the lane
 * choice, crossing test and near-miss line all read that sorted list. A goal only adds a cost to
 * the lanes away from it, so free road can outweigh it. Nothing is kept between calls.
 */
#include "core/player_handler.h"
#include "core/tags.h"
#include "platform/physics/rigidbody.h"
#include "playtest/autopilot/intent.h"
#include "playtest/road.h"
#include "world/lane_bag.h"

namespace cc::playtest {
namespace {

constexpr float kLookAheadSeconds = 3;
constexpr float kCrossingSeconds = 0.9f;
constexpr float kBlockedSeconds = 0.9f;
constexpr float kLaneClearance = 2.2f;  // between the middles of two vehicles
constexpr float kLengthClearance = 8;
// Has to stay above kLaneClearance: at 2.5 the line past a vehicle does not count as running into
// it, as it would below 2.2.
constexpr float kNearMissOffset = 2.5f;
constexpr float kNearMissSeconds = 2.5f;

// Seconds of free road that a lane must gain to be worth each of these.
constexpr float kLaneChangeCost = 0.1f;
// Dearer than a lane change, so on equally free road the car goes to its goal: staying one lane
// off costs 0.3, moving over 0.1.
constexpr float kOffGoalCost = 0.3f;
constexpr float kUnwantedLaneCost = 1.2f;

struct Obstacle {
  float x;
  float seconds;  // until the car draws level; 0 while it is alongside
};

int nearestLane(float x) {
  return int(std::ranges::min_element(kLanes, {}, [&](float lane) { return std::abs(lane - x); }) - kLanes.begin());
}

std::vector<Obstacle> obstaclesAhead(const QJ_PlayerHandler& player, const Intent& intent) {
  auto things = road::traffic();
  std::ranges::copy(road::racers(), std::back_inserter(things));
  if (const auto closedLane = findWithTag(tags::kHeliLane)) things.push_back({closedLane});

  std::vector<Obstacle> obstacles;
  for (const road::Thing& thing : things) {
    if (intent.isPrey && intent.isPrey(thing.root)) continue;
    const vec3 position = thing.root->position();
    const float gap = position.z - player.object()->position().z;
    const auto body = thing.root->get<Rigidbody>();
    // Held at 1 or more, so a vehicle that pulls away cannot cause a zero or negative divisor.
    // With a gap of 38 and speeds of 30 and 15, the time is (38 - 8) / 15 = 2 seconds.
    const float closing = std::max(player.rigid->velocity.z - (body ? body->velocity.z : 0), 1.f);
    if (gap > -kLengthClearance) obstacles.push_back({position.x, std::max(gap - kLengthClearance, 0.f) / closing});
  }
  std::ranges::sort(obstacles, {}, &Obstacle::seconds);
  return obstacles;
}

// Relies on the sorting: the first match is the soonest. Anything more than 3 seconds off counts
// as free road.
float freeSeconds(const std::vector<Obstacle>& obstacles, float x) {
  const auto first =
      std::ranges::find_if(obstacles, [&](const Obstacle& o) { return std::abs(o.x - x) < kLaneClearance; });
  return first == obstacles.end() ? kLookAheadSeconds : std::min(first->seconds, kLookAheadSeconds);
}

bool canCross(const std::vector<Obstacle>& obstacles, int from, int to) {
  for (int lane = from; lane != to;) {
    lane += to > from ? 1 : -1;
    // A lane further over must stay free for longer: 0.9 seconds for the first, 1.8 for the
    // second.
    if (freeSeconds(obstacles, kLanes[lane]) < kCrossingSeconds * float(std::abs(lane - from))) return false;
  }
  return true;
}

// The line that passes the next vehicle closely, on the side nearer the car unless that is off the road.
std::optional<float> nearMissLine(const std::vector<Obstacle>& obstacles, float carX) {
  if (obstacles.empty() || obstacles.front().seconds > kNearMissSeconds) return std::nullopt;
  const float x = obstacles.front().x;
  const float line = x + std::copysign(kNearMissOffset, carX - x);
  // Mirrors the line to the vehicle's other side: with the vehicle at x = 4 and the line at 6.5,
  // it becomes 1.5.
  return std::abs(line) > kLanes.back() ? 2 * x - line : line;
}

int bestLane(const std::vector<Obstacle>& obstacles, const Intent& intent, int current, std::optional<float> goalX) {
  const auto worth = [&](int lane) {
    const bool wanted = lane >= intent.firstLane && lane <= intent.lastLane;
    return freeSeconds(obstacles, kLanes[lane]) - kLaneChangeCost * float(std::abs(lane - current)) -
           (goalX ? kOffGoalCost * float(std::abs(lane - nearestLane(*goalX))) : 0) - (wanted ? 0 : kUnwantedLaneCost);
  };
  int best = current;
  for (int lane = 0; lane < std::ssize(kLanes); ++lane) {
    // Has to be strictly better, so a tie with the current lane keeps the car where it is.
    if (worth(lane) > worth(best) && canCross(obstacles, current, lane)) best = lane;
  }
  return best;
}

}  // namespace

// Needs a live player, which the autopilot checks before it calls.
Course plotCourse(const Intent& intent) {
  const QJ_PlayerHandler& player = *QJ_PlayerHandler::instance;
  const float carX = player.object()->position().x;
  const auto obstacles = obstaclesAhead(player, intent);
  std::optional<float> goalX = intent.seeksNearMisses ? nearMissLine(obstacles, carX) : std::nullopt;
  if (!goalX && intent.goal) goalX = intent.goal->x;

  const int lane = bestLane(obstacles, intent, nearestLane(carX), goalX);
  const float free = freeSeconds(obstacles, kLanes[lane]);
  // A goal away from the lane's middle can lie too near a vehicle in the next lane, so it is used
  // only when its own line is free for at least as long.
  const bool goalIsSafe = goalX && nearestLane(*goalX) == lane && freeSeconds(obstacles, *goalX) >= free;
  return {.x = goalIsSafe ? *goalX : kLanes[lane], .blocked = free < kBlockedSeconds};
}

}  // namespace cc::playtest
