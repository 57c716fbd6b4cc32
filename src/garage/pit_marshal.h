#pragma once

#include "platform/scene/component.h"

namespace cc {

// Keeps the pit lane's half of the road clear. Its object's trigger covers that half, and reaches so far beyond the
// bay that oncoming traffic is met while it is still out of sight.
class PitMarshal : public Component {
 public:
  Bounds bay;  // in its object's frame

 private:
  void OnEnable() override;
  void OnTriggerStay(Ref<Collider> other) override;
  void clearBay();
};

}  // namespace cc
