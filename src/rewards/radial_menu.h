#pragma once

#include "platform/scene/component.h"

namespace cc {

class LuckyDraw;

// A ring of cards that works as a spinner: it speeds up, runs its turns, and stops on a card drawn at the start.
class KDL_RadialMenu : public Component {
 public:
  struct Element {
    Ref<Object> object;
    Ref<Object> highlight;          // while the pointer is on it
    Ref<Object> selectedRewardObj;  // once it has won
    float angleMin = 0;
    float angleMax = 0;
    float center = 0;
    int index = 0;
  };

  std::vector<Element> elements;
  float globalOffset = 0;
  bool useSelectionFollower = true;
  Ref<Object> selectionFollowerContainer;  // turns to point at the element
  Ref<LuckyDraw> luckyDraw;                // shows its card once the spinner has settled
  int selectedCard = -1;
  int ringCycles = 2;
  float motionSpeed = 0.5f;
  float maxMotionSpeed = 10;
  bool isSpinning = false;
  bool showCollectBtn = false;

  void StartSpin();
  int pointedElement() const { return pointed_; }
  float angleOf(int element) const;

 private:
  void Awake() override;
  void FixedUpdate() override;
  void spin(float step);
  void accelerate(float step);
  void settle(float step);
  void highlightPointed() const;

  float sectorWidth_ = 0;
  float tempVar = 0;
  float rawAngle_ = 0;
  int pointed_ = -1;
  bool drawn_ = false;
  bool turned_ = false;
  bool settling_ = false;
};

}  // namespace cc
