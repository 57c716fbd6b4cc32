#pragma once

#include "platform/scene/object.h"

namespace cc {

// The crash cut scene: a stand-in for a garage car that tumbles down the road, filmed by a camera of its own. While its
// first child, the police, is shown, the car skids to a halt instead and is boxed in. Place it at the real car's root.
Prefab cutSceneCar(int garageIndex);

}  // namespace cc
