#pragma once

#include "platform/scene/component.h"

namespace cc {

class Image;
class SpawnPickUps;
class Text;

// The tank of a fuel level and its gauge. The level's rules drain it; a fuel can fills it.
class FuelStats : public Component {
 public:
  static constexpr float kFullTank = 100;
  static inline Ref<FuelStats> instance;

  Ref<SpawnPickUps> pickUps;
  Ref<Image> fuelBg;  // the gauge's fill
  Ref<Text> fuelText;

  float fuelValue = kFullTank;
  float spawnIndex = 0;  // seconds since the last can

  void SpawnFuel();

 private:
  void Awake() override;
  void Update() override;
};

}  // namespace cc
