/*
 * Shake stores the current pose and a starting intensity, and Update then places the object at
 * random around that pose until the intensity is used up. With the default values, 0.3 falling by
 * 0.002 a frame, that takes about 150 frames.
 */
#include "world/object_shake.h"

#include "platform/scene/random.h"

namespace cc {
namespace {

constexpr float kRotationShare = 0.2f;

}  // namespace

quat joltedRotation(quat rotation, float intensity) {
  // At an intensity of 0.3 each component moves by at most 0.06. The result must be normalized,
  // since the changed components no longer form a unit rotation.
  for (int i = 0; i < quat::length(); ++i) rotation[i] += Random::range(-intensity, intensity) * kRotationShare;
  return glm::normalize(rotation);
}

void ObjectShake1::Shake() {
  originPosition = inLocalSpace ? object()->localPosition() : object()->position();
  originRotation = inLocalSpace ? object()->localRotation() : object()->rotation();
  temp_shake_intensity = shake_intensity;
}

void ObjectShake1::Update() {
  if (temp_shake_intensity <= 0) return;
  // Offsets start from the stored pose, not the current one, so the jolts do not add up to a
  // drift.
  const vec3 position = originPosition + Random::insideUnitSphere() * temp_shake_intensity;
  const quat rotation = joltedRotation(originRotation, temp_shake_intensity);
  if (inLocalSpace) {
    object()->setLocalPosition(position);
    object()->setLocalRotation(rotation);
  } else {
    object()->setPosition(position);
    object()->setRotation(rotation);
  }
  temp_shake_intensity -= shake_decay;
}

}  // namespace cc
