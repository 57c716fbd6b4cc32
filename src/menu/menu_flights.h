#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

class Image;

// Flies the cameras behind the menu's panels one after the other, each flight entered through a fade. The next visit
// to the menu goes on with the camera after the last one flown.
class MoveMainCameraTween : public Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kEvenFlightSeconds = 20;
  static constexpr float kOddFlightSeconds = 10;

  Ref<Image> switchScreen;  // covers the window for the fade
  std::vector<vec3> initialPoints;
  std::vector<vec3> moveToPoint;

  static int nextCamera() { return *cameraCounter; }

 private:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void fly();

  static inline Static<int> cameraCounter{0};

  std::vector<Ref<Object>> menuCamera;  // the children, in order
  bool isRuning = false;
};

}  // namespace cc
