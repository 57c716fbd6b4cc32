/*
 * Draws from a shrinking bag whose refill leaves out the lane just dealt, so the list must hold at
 * least two different lanes.
 */
#include "world/lane_bag.h"

#include "platform/scene/random.h"

namespace cc {

float LaneBag::GetLane() {
  const float lane = Random::pick(randomLanes);
  std::erase(randomLanes, lane);
  if (randomLanes.empty()) {
    randomLanes = lanes_;
    std::erase(randomLanes, lane);
  }
  return lane;
}

}  // namespace cc
