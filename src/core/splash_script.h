#pragma once

#include "platform/scene/component.h"
#include "platform/video/video.h"

namespace cc {

// Plays the logo video, once a launch.
class SplashScript : public Component {
 public:
  enum class Orientation { Portrait, Landscape };

  static inline Ref<SplashScript> instance;

  Orientation gameOrientation = Orientation::Landscape;
  video::ControlMode videoControlMode = video::ControlMode::CancelOnInput;
  video::ScalingMode videoScalingMode = video::ScalingMode::AspectFill;

 private:
  void Awake() override;
  void Start() override;
};

// Keeps the screen lit for as long as the game runs.
class NeverSleep : public Component {
  void Awake() override;
};

}  // namespace cc
