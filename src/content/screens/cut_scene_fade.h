#pragma once

#include "platform/scene/component.h"

namespace cc {

// Clears a layer of the run's screen off while a cut scene has the camera, and brings it back after. A layer at no
// opacity takes no touches, so nothing on it seems to answer and then does nothing.
class CutSceneFade : public Component {
 public:
  bool duringRevive = true;  // also while the revived car blinks back onto the road

 private:
  void Update() override;
};

}  // namespace cc
