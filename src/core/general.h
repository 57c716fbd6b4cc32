#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

class SmoothFollow;

// A run scene's sound and pause settings, and the follow camera's height cycle.
class General : public Component {
 public:
  static inline Static<int> policeChaseSpeed{0};
  static inline Static<bool> gameOver{false};  // the results have opened

  int maxPoliceChaseSpeed = 0;

  void PauseButton();
  void ResumeButton();
  void ChangeCamera();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  Ref<SmoothFollow> smoothFollow;
  bool once = false;  // the game over has been reported
};

}  // namespace cc
