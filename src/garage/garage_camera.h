#pragma once

#include "menu/main_menu.h"
#include "platform/tween/tween.h"

namespace cc {

class CameraRotate;

// Flies the garage camera from its orbit to the spots from which a window's work is best seen, and back.
class GarageCamera : public MenuFeature {
 public:
  enum Subject { kRims, kPaint, kDecals, kSuspension, kCamber, kSubjectCount };

  struct Spot {
    vec3 position{0};
    quat rotation = kNoRotation;

    bool operator==(const Spot&) const = default;
  };

  Ref<CameraRotate> orbit;
  float fieldOfView = 30;                              // on a 16 : 9 screen; a narrower one sees as much across
  std::array<std::vector<Spot>, kSubjectCount> spots;  // two or more of each
  bool isDragTouchOn = false;                          // a sideways drag leaves the spot

  // To a spot that has not been used since the others were.
  void ChangingCameraView(Subject camType);
  void ResettingCameraView();
  void restartOrbit();

 private:
  void Update() override;
  void SetRandPosArray(Subject camType, const Spot& lastUsed);
  void CheckDragTouch();
  Tween flyTo(const Spot& spot) const;

  std::array<std::vector<Spot>, kSubjectCount> unusedSpots_;
  Spot oldCameraPose_;
  vec2 fp{0};  // where the finger came down
};

}  // namespace cc
