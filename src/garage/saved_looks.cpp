#include "garage/saved_looks.h"

#include "garage/car_save_keys.h"
#include "garage/car_table.h"
#include "platform/scene/component.h"

namespace cc {
namespace {

constexpr float kMostCamber = 15;      // degrees
constexpr float kMostRideHeight = 0.1f;  // metres

float savedWithin(const SavedKey<float>& key, float least, float most) {
  const float value = key.get();
  return std::isfinite(value) ? std::clamp(value, least, most) : 0;
}

}  // namespace

CarStyle savedStyle(int garageIndex) {
  const CarSpec& spec = at(carTable().cars, garageIndex);
  const CarSaveKeys keys(garageIndex);
  const Color savedPaint{savedWithin(keys.colorR(), 0, 1), savedWithin(keys.colorG(), 0, 1), savedWithin(keys.colorB(), 0, 1), 1};
  return {.paint = keys.colorR().exists() ? savedPaint : at(carTable().paints, spec.defaultPaint),
          .rims = keys.rims().get(spec.defaultRims),
          .decal = keys.decal().get(spec.defaultDecal),
          .neon = keys.neon().get(spec.defaultNeon),
          .tint = keys.tint().get(spec.defaultTint)};
}

void dressAsSaved(const CarLooks& car, int garageIndex) {
  const CarSaveKeys keys(garageIndex);
  dress(car, savedStyle(garageIndex));
  setFrontCamber(car, savedWithin(keys.frontCamber(), -kMostCamber, kMostCamber));
  setRearCamber(car, savedWithin(keys.rearCamber(), -kMostCamber, kMostCamber));
  car.chassis->setLocalPosition(kUp * savedWithin(keys.backSuspension(), -kMostRideHeight, kMostRideHeight));
}

}  // namespace cc
