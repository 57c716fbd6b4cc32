#pragma once

#include <string_view>

#include "garage/car_choices.h"
#include "platform/scene/component.h"

namespace cc {

class CanvasGroup;
class Text;

// The words for what a voucher paid for.
std::string_view nameOf(Look look);
std::string_view upgradeName(int track);
inline constexpr std::string_view kTuningName = "TUNING";

// A voucher pays on the very tap that chose the item, with no price shown: this note says so for a moment. One per
// garage, on an object that stays active.
class VoucherNote : public Component {
 public:
  Ref<CanvasGroup> note;  // hidden until a voucher pays
  Ref<Text> text;

  static void show(std::string_view item);

 private:
  void Awake() override { ins = this; }

  static inline Ref<VoucherNote> ins;
};

}  // namespace cc
