#pragma once

#include "platform/scene/component.h"

namespace cc {

// Makes its image a pane of frosted glass.
class GrabPass : public Component {
 public:
  float Distortion = 1.25f;
  Color color{1};

 private:
  void Awake() override;
  void Update() override;
};

}  // namespace cc
