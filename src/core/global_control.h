#pragma once

#include "core/level_table.h"
#include "platform/scene/component.h"

namespace cc {

// What the menu and the runs hand to one another. It survives scene loads.
class QJ_GlobalControl : public Component {
 public:
  // Made at the first call.
  static Ref<QJ_GlobalControl> Instance();

  const std::vector<Objective>& objectives = levelTable();
  std::vector<Color> carBodyPaints;  // these three start as the car table's
  std::vector<Color> carNeonPaints;
  std::vector<Color> windowTintPaints;
  bool isUpgradeCar = false;  // the menu is to open on an upgrade
  int carUpgradeNo = 0;

  QJ_GlobalControl();

 private:
  void Awake() override;

  static inline Ref<QJ_GlobalControl> instance_;
};

}  // namespace cc
