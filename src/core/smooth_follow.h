#pragma once

#include "platform/scene/event.h"
#include "platform/scene/statics.h"

namespace cc {

class Camera;
class WVB_CarControllerV3;

// The main camera of the highway scenes.
class SmoothFollow : public Component {
 public:
  enum View { kRaisedView, kChaseView, kFixedHighView };

  static inline Ref<SmoothFollow> instance;
  static inline Static<int> firstCam{kChaseView};
  static inline Static<bool> gameStart{false};
  static inline Static<bool> gameOver{false};
  static inline Static<bool> HeliCutScene{false};  // starts the helicopter's introduction once
  static inline Static<bool> challengeCamStop{true};
  static inline Event<> ShowDangerMessage;

  float distance = 10;
  float height = 5;
  float rotationDamping = 2;
  float heightDamping = 2;
  Ref<Object> airParticle;
  Ref<Object> GoldenParticle;
  Ref<Object> confettiParticles;

  Ref<Object> target;
  float camDis = 0;        // the distance that it started with
  bool StartBool1 = true;  // the fly-in may run
  bool testtt = true;      // following is on
  bool testtt2 = false;    // a drag race's side view,
  bool testtt3 = false;    // and its view from behind

  // After whatever moves the car or its camera point.
  int order() const override { return kLate; }

  bool introducingHelicopter() const { return introducing; }
  void ShowDangerPanel() { ShowDangerMessage.raise(); }

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

  void showBoost();
  void backAway();
  void flyIn();
  void follow();
  void restoreView();
  void enterPit() { ChckPoint = true; }
  void leavePit() { ChckPoint = false; }
  Routine MoveCameraPit();
  void PitNextButtonFunction();

  Ref<Camera> cam;
  Ref<WVB_CarControllerV3> Prcc;
  bool ChckPoint = false;
  bool dragrace = false;
  bool introducing = false;
  vec3 OldPosition{0};
  vec3 OldRotation{0};
};

}  // namespace cc
