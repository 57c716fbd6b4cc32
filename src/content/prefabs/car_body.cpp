/*
 * Builds the visible body of a race car below its controller and gathers the parts in a
 * BodyEffects. The model comes first, then its chassis is hung in a chain of moving parents;
 * exhausts and damage smoke are children of the chassis and therefore share its movements. A
 * livery, if given, replaces the driver's name, the body and the style, while the garage index
 * still picks the cut-scene car.
 */
#include "content/prefabs/car_body.h"

#include "content/models/car_model.h"
#include "content/models/effects.h"
#include "content/prefabs/car_lamps.h"
#include "content/prefabs/cut_scene_car.h"
#include "core/car/car_controller.h"
#include "core/car/chassis.h"
#include "core/car/exhaust.h"
#include "core/car/ground_shadow.h"
#include "core/car/top_speed_tremble.h"
#include "garage/car_table.h"
#include "platform/render/lighting.h"
#include "world/car_modifier.h"

namespace cc {
namespace {

// The chassis itself keeps the garage's ride height, so each of its movements has a parent of its own.
void suspendChassis(const CarLooks& looks) {
  // The chain is Lean, Tremble, Shake, chassis. Each link writes only its own pose, so the
  // movements add up instead of overwriting one another.
  const Ref<Object> lean = looks.chassis->parent()->addChild("Lean");
  lean->add<WVB_Chassis>();
  const Ref<ObjectShakeDravo> tremble = lean->addChild("Tremble")->add<ObjectShakeDravo>();
  tremble->_positionFrequency = 7;
  tremble->_positionAmplitude = 0.012f;
  // Keeping the local pose leaves the chassis at its ride height, because the new parents start
  // without any offset.
  looks.chassis->setParent(tremble->object()->addChild("Shake"), Object::Keep::LocalPose);
}

Ref<Light> addFlameGlow(Ref<Object> pipe, Color color, float brightness) {
  const Ref<Object> glow = pipe->addChild("Flame Light", {0, 0, -0.12f});
  const Ref<Light> light = glow->add<Light>();
  light->color = color;
  // The light starts dark with no range, and the flare is tied to it through follows.
  light->intensity = light->range = 0;
  const Ref<LensFlare> flare = glow->add<LensFlare>();
  flare->color = color;
  flare->brightness = brightness;
  flare->size = vec2(0.7f);
  flare->follows = light;
  return light;
}

// Each mouth has its own exhaust with a blue glow, while a single gear flash collects an orange
// glow per mouth. Two mouths make two exhausts and four glows.
void addExhausts(const CarLooks& looks) {
  const Ref<WVB_ChangeGear> gearFlash = looks.chassis->addChild("Gear Flash")->add<WVB_ChangeGear>();
  gearFlash->isShiftSound = true;
  for (const vec3& mouth : looks.exhausts) {
    const Ref<Object> pipe = looks.chassis->addChild("Exhaust", mouth);
    const Ref<WVB_Exhaust> exhaust = pipe->add<WVB_Exhaust>();
    exhaust->particle = effects::exhaustSmoke(pipe);
    exhaust->FlameNew2 = effects::nosFlame(pipe);  // no streaks, or they would burn in the jet's place
    exhaust->flameLight = {addFlameGlow(pipe, rgb(0x3C96FF), 0.22f)};
    gearFlash->flameLight.push_back(addFlameGlow(gearFlash->object()->addChild("Pipe", mouth), rgb(0xFF8A28), 0.45f));
  }
}

}  // namespace

Ref<BodyEffects> buildCarBody(Ref<WVB_CarControllerV3> car, int garageIndex, const std::optional<Livery>& livery) {
  const CarSpec& spec = at(carTable().cars, garageIndex);
  // The controller's origin rests at kCarRestHeight above the road and the model's ground is y =
  // 0, so the body is lowered by that height to put the tyres on the road.
  const Ref<BodyEffects> body = car->object()->addChild("Body", {0, -kCarRestHeight, 0})->add<BodyEffects>();
  body->garageIndex = garageIndex;
  body->carName = livery ? livery->driver : spec.name;
  body->looks = buildCarModel(body->object(), livery ? livery->body : spec.body, CarDetail::Race);
  const CarLooks& looks = body->looks;
  if (livery) dress(looks, livery->style);

  suspendChassis(looks);
  looks.root->add<GroundShadow>()->shadow = looks.shadow->parent();  // with the neon
  addCarLamps(car, looks);
  addExhausts(looks);
  body->smokeParticle = effects::damageSmoke(looks.chassis);
  // Smoke rises 0.2 above the head lamps and 0.8 behind the front end: a front at z = 2.2 puts it
  // at 1.4.
  body->smokeParticle->setLocalPosition({0, looks.headLamps[0].y + 0.2f, looks.bounds.max.z - 0.8f});
  body->cutSceneCar = cutSceneCar(garageIndex);
  body->cutSceneCarY = kCarRestHeight;
  return body;
}

}  // namespace cc
