#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace cc::playtest {

// What the autopilot is after in this frame.
struct Intent {
  int firstLane = 0;  // it keeps to these lanes while it safely can
  int lastLane = 3;
  std::optional<vec3> goal;  // a point ahead to drive through
  bool seeksNearMisses = false;
  bool mayBrake = true;
  bool usesNos = false;
  std::optional<float> topSpeed;                    // km/h above which it lets the gas go
  std::function<bool(Ref<Object> vehicle)> isPrey;  // vehicles that it drives into; unset: none
  std::optional<std::vector<std::string>> holds;    // when set, it holds exactly these controls and does not steer
};

// The nearest pick-up ahead that has one of these names.
std::optional<vec3> nextPickUp(std::initializer_list<std::string_view> names);

// How to win the run that is under way.
Intent winningIntent();
Intent dragIntent();
Intent levelIntent();

// The x to steer for, and whether there is no way past what lies ahead.
struct Course {
  float x;
  bool blocked;
};

Course plotCourse(const Intent& intent);

}  // namespace cc::playtest
