#pragma once

#include "platform/ui/image.h"

namespace cc {

class DragRace;
class Text;
class WVB_CarControllerV3;

// Beside the NeedleTrigger of the drag tachometer: knows the needle's zone, prompts the player and works the gear
// button.
class needleCollider : public Component {
 public:
  enum Zone { kNone, kBeforeEarly, kEarly, kGreen, kLate, kAfterLate };
  static constexpr const char* kZoneTags[] = {"beforeearly", "early", "green", "late", "afterlate"};

  Ref<DragRace> dg;
  Ref<Text> remark;
  Ref<Image> TopBar;
  Sprite good, Perfect;
  Ref<Object> GearupOuline, greenGlow, orangeGlow;
  Ref<Image> GearUpButton;  // the button's light, out from a shift until the finger lifts

  Zone CollisionStatus = kNone;  // the zone that the needle entered last
  bool started = false;          // the start's grade has gone, so prompts may be written

  bool isPerfect() const { return CollisionStatus == kGreen; }
  bool isGood() const { return CollisionStatus == kEarly || CollisionStatus == kLate; }
  void setIschangeGearPressed(bool pressed);
  void getPlayer2();

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void enterZone(Ref<Object> zone);
  bool mayShift() const;
  void showLights(const Sprite* bar);
  void prompt();
  void shiftUp();
  void watchForMissedShift();

  Ref<WVB_CarControllerV3> v3;
  bool isGearChangeButtonPressed = false;
  bool RpmDropping = false;
  float Previous = 0;  // the last frame's revolutions
};

}  // namespace cc
