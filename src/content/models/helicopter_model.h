#pragma once

#include "platform/base/math.h"
#include "platform/scene/scenes.h"

namespace cc {

class Object;

// About 9 m long, nose toward +z, origin in the middle of the cabin. Its rotors turn and its beacons flash by
// themselves.
struct HelicopterModel {
  Ref<Object> root;
  vec3 searchlight;  // where a beam starts
  vec3 launcher;
};

HelicopterModel buildHelicopterModel(Ref<Object> parent);

// The jammer missile: 1.6 m long, nose toward +z, origin in its middle, with a glowing exhaust.
Ref<Object> buildJammerModel(Ref<Object> parent);

LoadJobs helicopterModelJobs();

}  // namespace cc
