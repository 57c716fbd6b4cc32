/*
 * Hangs lights, flares and the headlight beam on a car's model. Each lamp kind gets an object of
 * its own, with a Light and a WVB_Light that knows its car and its kind; the lamp's material goes
 * to a WVB_LightEmission beside them or, for the brakes, to a Brake. Headlights and tail lamps
 * also get flares that follow their light.
 */
#include "content/prefabs/car_lamps.h"

#include "content/models/mesh_builder.h"
#include "core/car/car_lights.h"
#include "platform/base/content_cache.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"

namespace cc {
namespace {

using LightType = WVB_Light::LightType;

constexpr uint32_t kHeadlightColor = 0xFFF0D2;
constexpr float kBeamLength = 42;

// A fan of light on the ground from the nose at the origin: two lobes that merge with distance.
Mesh makeBeam() {
  constexpr int kRows = 14, kColumns = 13;
  MeshBuilder beam;
  for (int row = 0; row < kRows; ++row) {
    // The power crowds the rows toward the nose, where the light changes fastest: the first step
    // is about 0.7 m long and the last about 5 m.
    const float along = std::pow(float(row) / (kRows - 1), 1.6f);
    for (int column = 0; column < kColumns; ++column) {
      const float across = 2 * float(column) / (kColumns - 1) - 1;
      const float edge = glm::smoothstep(0.f, 0.65f, 1 - std::abs(across));
      // The darker wedge between the two lobes. On the centre line at the nose it leaves 0.4 of
      // the light, and it is gone a quarter of the way to the side or a quarter of the way along,
      // at 10.5 m.
      const float gap = 1 - 0.6f * clamp01(1 - 4 * std::abs(across)) * clamp01(1 - 4 * along);
      // Zero at the nose and at the far end, so that the fan has no hard edge at either.
      const float reach = glm::smoothstep(0.f, 0.07f, along) * std::pow(1 - along, 1.2f);
      beam.paint(rgb(kHeadlightColor, 0.75f * edge * gap * reach));
      beam.vertex({across * (1.7f + 10 * along), 0, along * kBeamLength}, kUp);
    }
  }
  return beam.grid(0, kRows, kColumns).take();
}

Ref<WVB_Light> addLight(Ref<WVB_CarControllerV3> car, const CarLooks& looks, LightType type, const MaterialPtr& lamp) {
  const Ref<Object> object = looks.chassis->addChild("Light");
  const Ref<Light> light = object->add<Light>();
  // Dark until something sets them; in this code only the headlights are given a range.
  light->intensity = light->range = 0;
  const Ref<WVB_Light> control = object->add<WVB_Light>();
  control->carController = car;
  control->lightType = type;
  if (lamp) {
    const Ref<WVB_LightEmission> emission = object->add<WVB_LightEmission>();
    emission->sharedLight = light;
    emission->material = lamp;
  }
  return control;
}

void addGlows(const CarLooks& looks, const std::array<vec3, 2>& lamps, Ref<Light> light, Color color, vec2 size) {
  for (const vec3& lamp : lamps) {
    // The sign of z tells tail lamps from headlamps. Each flare is moved 0.15 m outward from its
    // lamp, and those at the rear are turned about because a directional flare has a facing.
    const bool atRear = lamp.z < 0;
    const Ref<LensFlare> flare =
        looks.chassis->addChild("Glow", lamp + kForward * (atRear ? -0.15f : 0.15f))->add<LensFlare>();
    if (atRear) flare->object()->setLocalEulerAngles({0, 180, 0});
    flare->directional = true;
    flare->color = color;
    flare->size = size;
    flare->follows = light;
  }
}

void addHeadlights(Ref<WVB_CarControllerV3> car, const CarLooks& looks) {
  const Ref<WVB_Light> head = addLight(car, looks, LightType::HeadLight, looks.lamps.head);
  // The light hangs well ahead of the lamps, so that it falls on the traffic and not on the car's own bonnet.
  const Ref<Light> light = head->get<Light>();
  head->object()->setLocalPosition({0, 1.2f, looks.bounds.max.z + 13});
  light->color = rgb(kHeadlightColor);
  light->range = 14;
  addGlows(looks, looks.headLamps, light, light->color, {1.3f, 0.9f});

  head->beam = std::make_shared<Material>(Material{"unlit", Blend::Additive, Cull::None, renderQueue::kDecal});
  // The mesh is cached for all cars, but the material is made for this one, so a change to it
  // stays with this car's beam.
  head->beamObject = addMesh(looks.root, "Beam", cached("headlight beam", makeBeam), head->beam)->object();
  head->beamObject->setLocalPosition({0, 0.03f, looks.bounds.max.z - 0.2f});
  head->beamObject->setActive(false);
}

}  // namespace

void addCarLamps(Ref<WVB_CarControllerV3> car, const CarLooks& looks) {
  addHeadlights(car, looks);
  addLight(car, looks, LightType::ReverseLight, looks.lamps.reverse);
  addLight(car, looks, LightType::LeftIndicator, looks.lamps.leftSignal);
  addLight(car, looks, LightType::RightIndicator, looks.lamps.rightSignal);

  // No material is passed, as the brake lamp's goes to the Brake below instead.
  const Ref<WVB_Light> tail = addLight(car, looks, LightType::BrakeLight, nullptr);
  addGlows(looks, looks.tailLamps, tail->get<Light>(), rgb(0xFF2010), {1.2f, 0.7f});
  const Ref<Brake> brake = tail->object()->add<Brake>();
  brake->carController = car;
  brake->material = looks.lamps.brake;
}

}  // namespace cc
