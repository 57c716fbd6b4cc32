/*
 * Reads a garage car's look and stance from its save keys, writes them back, and applies them to a
 * model. Stored floats pass through savedWithin on the way in, while the save functions write what
 * they are given, so the limits hold at reading time. dressAsSaved joins the two halves: it
 * dresses the model in the style, then sets the stance.
 */
#include "garage/saved_looks.h"

#include "garage/car_save_keys.h"
#include "garage/car_table.h"
#include "platform/scene/component.h"

namespace cc {
namespace {

constexpr float kMetresPerSuspension = 0.25f;
constexpr float kDegreesPerSuspension = 7.5f;

float savedWithin(const SavedKey<float>& key, float least, float most) {
  const float value = key.get();
  return std::isfinite(value) ? std::clamp(value, least, most) : 0;
}

}  // namespace

CarStyle savedStyle(int garageIndex) {
  const CarSpec& spec = at(carTable().cars, garageIndex);
  const CarSaveKeys keys(garageIndex);
  const Color savedPaint{savedWithin(keys.colorR(), 0, 1), savedWithin(keys.colorG(), 0, 1),
                         savedWithin(keys.colorB(), 0, 1), 1};
  // The red key alone decides whether a paint was saved, which works because savePaint writes all
  // three channels together.
  return {.paint = keys.colorR().exists() ? savedPaint : at(carTable().paints, spec.defaultPaint),
          .rims = keys.rims().get(spec.defaultRims),
          .decal = keys.decal().get(spec.defaultDecal),
          .neon = keys.neon().get(spec.defaultNeon),
          .tint = keys.tint().get(spec.defaultTint)};
}

void savePaint(int garageIndex, Color paint) {
  const CarSaveKeys keys(garageIndex);
  keys.colorR().set(paint.r);
  keys.colorG().set(paint.g);
  keys.colorB().set(paint.b);
}

Stance savedStance(int garageIndex) {
  const CarSaveKeys keys(garageIndex);
  const auto within = [](const SavedKey<float>& key, float most) { return savedWithin(key, -most, most); };
  return {.frontSuspension = within(keys.frontSuspension(), Stance::kMostSuspension),
          .backSuspension = within(keys.backSuspension(), Stance::kMostSuspension),
          .frontCamber = within(keys.frontCamber(), Stance::kMostCamber),
          .rearCamber = within(keys.rearCamber(), Stance::kMostCamber)};
}

void saveStance(int garageIndex, const Stance& stance) {
  const CarSaveKeys keys(garageIndex);
  keys.frontSuspension().set(stance.frontSuspension);
  keys.backSuspension().set(stance.backSuspension);
  keys.frontCamber().set(stance.frontCamber);
  keys.rearCamber().set(stance.rearCamber);
}

void setStance(const CarLooks& car, const Stance& stance) {
  setFrontCamber(car, stance.frontCamber);
  setRearCamber(car, stance.rearCamber);
  // The sum of both ends lifts the chassis and their difference tilts it. Both ends at 0.1 give
  // 0.2 * 0.25 = 0.05 up and no tilt; front 0.1 with back -0.1 gives no lift and -1.5 degrees.
  // Both values are set outright, so repeated calls do not add up.
  car.chassis->setLocalPosition(kUp * (stance.frontSuspension + stance.backSuspension) * kMetresPerSuspension);
  car.chassis->setLocalEulerAngles(kRight * (stance.backSuspension - stance.frontSuspension) * kDegreesPerSuspension);
}

void dressAsSaved(const CarLooks& car, int garageIndex) {
  dress(car, savedStyle(garageIndex));
  setStance(car, savedStance(garageIndex));
}

}  // namespace cc
