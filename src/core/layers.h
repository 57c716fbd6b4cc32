#pragma once

namespace cc::layers {

inline constexpr int kLookAhead = 2;  // a traffic car's view of the road ahead; rays pass through it
inline constexpr int kTraffic = 8;
inline constexpr int kAsphalt = 9;
inline constexpr int kBarrier = 10;
inline constexpr int kPickUp = 11;
inline constexpr int kPlayer = 12;
inline constexpr int kRacer = 13;
inline constexpr int kPassThrough = 16;  // a blinking car, or the traffic car that it hit

// Tells the physics which layers never meet.
void setUpCollisionMatrix();

}  // namespace cc::layers
