#pragma once

#include <optional>

#include "platform/scene/event.h"

namespace cc {

// A stretch of a dial, known by its object's tag. Degrees run clockwise from the top, -180..180.
class DialZone : public Component {
 public:
  float fromDegrees = 0;
  float toDegrees = 0;
};

// On a needle that points up until its object is turned about z, and never swings through the bottom. It reports
// every zone that it enters, in order, however far it moved in one frame.
class NeedleTrigger : public Component {
 public:
  std::vector<Ref<DialZone>> zones;  // by rising angle
  Event<Ref<Object>> entered;

 private:
  void OnEnable() override { lastDegrees_.reset(); }
  void LateUpdate() override;

  std::optional<float> lastDegrees_;
};

}  // namespace cc
