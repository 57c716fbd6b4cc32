#pragma once

namespace cc {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  OutQuart,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutBounce
};

// Maps progress 0..1 to the eased fraction.
float eased(Ease ease, float progress);

}  // namespace cc
