#pragma once

#include "platform/tween/tween.h"

namespace cc {

// Swings the colour of its object's image between two colours while enabled.
class ColorAnimTween : public Component {
 public:
  Color fromColor{1};
  Color toColor{1};
  float animTime = 3;  // between swings

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine swing();

  bool isSecondaryColor = true;
  RoutineId swinging_ = RoutineId::None;
  Tween change_;
};

}  // namespace cc
