#pragma once

#include "platform/scene/object.h"

namespace cc {

class Image;
class Text;

// One goal on a panel.
struct GoalRow {
  Ref<Text> description;
  Ref<Text> mileStone;
  Ref<Image> slider;
  Ref<Object> reward;
  Ref<Object> claimBtn;
  Ref<Object> recievedReward;  // the stamp
  Ref<Object> skipBtn;         // these two are optional
  Ref<Object> goBtn;

  // Draws that goal of today as it is saved.
  void show(int goal) const;
  void stamp() const;
};

}  // namespace cc
