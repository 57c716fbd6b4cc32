#pragma once

#include "platform/scene/object.h"
#include "platform/scene/scenes.h"

namespace cc {

// A pit stop set up on the left half of the road. Its origin is on the centre line, under the arch that spans the
// road; the distances are its own z. It has no colliders.
struct PitLaneModel {
  static constexpr float kClosureStart = -110;  // cones shut lane 0 from here to the arch
  static constexpr float kEntranceZ = 30;
  static constexpr float kBayX = -4.4f;
  static constexpr float kGateOpenDegrees = 80;  // about a gate's local z; it is shut at zero

  Ref<Object> root;
  Ref<Object> startPoint;  // the entrance; the bay's box is 37 m on
  Ref<Object> entranceGate;
  Ref<Object> exitGate;
  std::vector<Ref<Object>> confettiSpots;  // on the arch, facing up and inward
  // The flashing lamps of the arrow boards.
  std::array<Ref<Object>, 2> redHalos;
  std::array<Ref<Object>, 2> blueHalos;
  Ref<Object> cameraHead;  // a television camera's, on a tripod by the drive-in; its lens looks along its z
};

LoadJobs pitLaneJobs();
PitLaneModel buildPitLaneModel(Ref<Object> parent = {});

}  // namespace cc
