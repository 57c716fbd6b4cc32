#pragma once

#include "platform/ui/image.h"

namespace cc {

class MotionBlur;
class WVB_CarControllerV3;
class WVB_UIController;

// Turns the on-screen buttons and the tilt into the player car's inputs, and shows the NOS gauge. It stays
// active while the buttons are hidden, so that it misses no event.
class WVB_MobileButtons : public Component {
 public:
  // A part of the gauge that changes while the NOS is golden.
  struct Skin {
    Ref<Image> image;
    Sprite normal;
    Sprite golden;
  };

  static inline Ref<WVB_MobileButtons> ins;

  Ref<WVB_UIController> gasButton;
  Ref<WVB_UIController> brakeButton;
  Ref<WVB_UIController> leftButton;
  Ref<WVB_UIController> rightButton;
  Ref<WVB_UIController> NOSButton;
  Ref<WVB_UIController> headLightsButton;
  float startingBoost = 0;

  Ref<Image> nosFillBar;
  Ref<Image> nosFillBottle;
  Ref<Object> nosneedle;
  std::vector<Skin> skins;
  std::vector<Ref<Image>> tinted;  // each keeps its own alpha
  Ref<Object> NOS_Effect1;
  Ref<Object> NOS_Effect2;
  Ref<MotionBlur> motionBlur;

  std::vector<Ref<WVB_CarControllerV3>> carControllers;  // every car of the scene
  Ref<WVB_CarControllerV3> Playercar;

  // Writes the inputs before those who overrule them.
  int order() const override { return kEarly; }

  // Sets the car-physics settings' steering flags; any other index changes nothing.
  enum Steering { kButtons, kTilt, kWheel };
  void ChangeController(int index);

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

  void findCars();
  Routine CollectCars();
  void showSkin();
  void readThrottle();
  float readSteering();
  void drive(WVB_CarControllerV3& car, float steering, float NOSInput);
  void showGauge(const WVB_CarControllerV3& car);
  void showNosEffects(const WVB_CarControllerV3& car);
  void OnFireBoostPicked();
  void OnFireBoostOff();
  void enterPit() { insidePitlane = true; }
  void leavePit() { insidePitlane = false; }

  float gasInput = 0;
  bool DragRace = false;
  bool canShow = false;  // the device is strong enough for motion blur
  bool boostCheck = false;
  bool insidePitlane = false;
};

}  // namespace cc
