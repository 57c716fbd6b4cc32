/*
 * Keeps the enabled atmospheres, lights and flares in one live list per type, and turns each flare
 * into a single glow sprite. Drawing works in the view's scene space, where the camera sits at the
 * origin.
 */
#include "platform/render/lighting.h"

#include "platform/render/sprite_batch.h"

namespace cc {
namespace {

constexpr float kFlareLift = 0.35f;  // toward the camera, so that the lamp's housing does not cut the glow
constexpr float kFaintest = 0.01f;

}  // namespace

const Atmosphere* Atmosphere::current() {
  const auto& enabled = LiveList<Atmosphere>::items;
  return enabled.empty() ? nullptr : enabled.back();
}

void Atmosphere::OnEnable() { LiveList<Atmosphere>::join(this); }
void Atmosphere::OnDisable() { LiveList<Atmosphere>::leave(this); }

void Light::OnEnable() { LiveList<Light>::join(this); }
void Light::OnDisable() { LiveList<Light>::leave(this); }

void LensFlare::draw(SpriteBatch& batch) const {
  const View& view = batch.view();
  const vec3 place = view.toScene(object()->precisePosition());
  const vec3 toCamera = normalizedOrZero(-place);
  float strength = brightness * color.a;
  if (follows) strength *= follows->isActiveAndEnabled() ? follows->intensity : 0;
  // Full strength while the forward axis points within about 45 degrees of the camera (dot product
  // 0.7), fading to nothing at 90.
  if (directional) strength *= glm::smoothstep(0.f, 0.7f, dot(object()->forward(), toCamera));
  if (strength < kFaintest) return;
  // With alpha 0 in a premultiplied colour, the sprite adds light and covers nothing.
  batch.addSprite(place + toCamera * kFlareLift, view.axes()[0] * size.x * 0.5f, view.axes()[1] * size.y * 0.5f,
                  {Color(vec3(color) * strength, 0), 1});
}

void LensFlare::OnEnable() { LiveList<LensFlare>::join(this); }
void LensFlare::OnDisable() { LiveList<LensFlare>::leave(this); }

}  // namespace cc
