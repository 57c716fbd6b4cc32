#pragma once

#include "garage/purchases.h"
#include "platform/scene/component.h"

namespace cc {

class Text;

// The red dots that lead the player to what a voucher would pay for. One per scene.
class VoucherBadges : public Component {
 public:
  struct Badge {
    Ref<Object> dot;
    std::vector<Cost> purchases;  // it shows while a voucher for any of them is held
    Ref<Text> count;              // optional
  };

  std::vector<Badge> badges;

  // For whoever pays or takes a voucher.
  static void ShowIndicators();

 private:
  void Awake() override { ins = this; }

  static inline Ref<VoucherBadges> ins;
};

}  // namespace cc
