#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace cc {

// The materials of objects that are made later in the scene, such as the pick-ups that a spawner makes as the run goes.
// The warm-up compiles their shaders with the scene's, so that the first such object does not hold its frame up.
class LaterMaterials : public Component {
 public:
  std::vector<MaterialPtr> materials;
};

}  // namespace cc
