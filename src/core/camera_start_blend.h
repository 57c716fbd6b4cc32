#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace cc {

class SmoothFollow;

// Takes the follow camera from its fly-in vantage into the chase without a cut. When following begins, the car's
// camera point is lifted and the follow height raised so that the chase starts exactly where the camera stands, and
// both ease back to rest.
class CameraStartBlend : public Component {
 public:
  Ref<SmoothFollow> follow;
  float seconds = 2.f;

  // Before the camera follows.
  int order() const override { return kLate - 1; }

 private:
  void LateUpdate() override;
  void begin();
  void blend();
  void finish();

  enum class Stage { Waiting, Blending, Done };
  Stage stage_ = Stage::Waiting;
  Ref<Object> mount_;
  vec3 mountRest_{0};
  vec3 mountLift_{0};
  float restHeight_ = 0;
  float startHeight_ = 0;
  float lastHeight_ = 0;  // as written here; anything else means the player chose another view
  float elapsed_ = 0;
  std::optional<dvec3> lastTarget_;
};

}  // namespace cc
