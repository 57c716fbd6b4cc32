#pragma once

#include "platform/render/material.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace cc {

class Image : public Graphic {
 public:
  enum class Fill { None, FromLeft, FromBottom, Radial };

  Sprite sprite;
  MaterialPtr material;   // optional
  bool additive = false;  // adds light in place of covering
  Fill fill = Fill::None;
  float fillStartDegrees = 180;  // of a radial fill, clockwise from the top
  float fillSweepDegrees = 360;  // negative: anticlockwise

  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

 private:
  float fillAmount_ = 1;
};

}  // namespace cc
