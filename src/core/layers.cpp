/*
 * Switches off contact for twelve layer pairs and leaves all other pairs, such as kLookAhead with
 * kTraffic, as they were.
 */
#include "core/layers.h"

#include "platform/physics/physics.h"

namespace cc::layers {

void setUpCollisionMatrix() {
  // A layer paired with itself keeps its own members apart.
  constexpr std::pair<int, int> kApart[] = {
      {kPassThrough, kTraffic}, {kPassThrough, kPassThrough}, {kLookAhead, kLookAhead}, {kLookAhead, kPlayer},
      {kLookAhead, kRacer},     {kLookAhead, kPassThrough},   {kLookAhead, kPickUp},    {kLookAhead, kAsphalt},
      {kLookAhead, kBarrier},   {kTraffic, kAsphalt},         {kTraffic, kPickUp},      {kTraffic, kBarrier},
  };
  for (const auto& [first, second] : kApart) physics::setLayersMeet(first, second, false);
}

}  // namespace cc::layers
