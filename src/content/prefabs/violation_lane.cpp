/*
 * Builds the closed lane: a parked police car with lights and siren, a lit barrier, and two
 * triggers, one around the props and a longer one ahead of them. Both props carry a pair of
 * tweens, "a" for the throw and "b" for the spin, which knock them over. The whole lane hangs from
 * one root that is handed back switched off, so the caller places it and turns it on.
 */
#include "modes/violation_lane.h"

#include "content/models/pickup_models.h"
#include "content/models/traffic_model.h"
#include "content/prefabs/police.h"
#include "content/sounds/sounds.h"
#include "core/tags.h"
#include "modes/police_car.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/animator.h"
#include "platform/tween/tween_animation.h"
#include "world/barrier_lights.h"

namespace cc {
namespace {

const vec3 kPoliceRest{0, 0, 4.5f};
constexpr float kParkedYaw = 16;
constexpr float kKnockSeconds = 1.3f;

void addTrigger(Ref<Object> object, const char* tag, vec3 center, vec3 size) {
  object->setTag(tag);
  const auto collider = object->add<Collider>();
  collider->isTrigger = true;
  collider->center = center;
  collider->size = size;
}

// The prop is thrown down the road and off toward the nearer verge, tumbling as it goes.
void addKnockOver(Ref<Object> prop, vec3 thrown, float height, vec3 tumble) {
  // The side is read when the tween is made, not when the lane is built, because the lane may have
  // been moved by then. It uses the world x, while the jump itself is local: the police car's
  // throw of 4 becomes -4 at x = 0 or less.
  const auto fly = [=](TweenAnimation&) {
    const float outward = prop->position().x > 0 ? 1 : -1;
    return tween::jumpLocal(prop, thrown * vec3(outward, 1, 1), height, 1, kKnockSeconds).ease(Ease::OutSine);
  };
  prop->add<TweenAnimation>(fly, "a");
  prop->add<TweenAnimation>([=](TweenAnimation&) { return tween::spinLocal(prop, vec3(0), tumble, kKnockSeconds); },
                            "b");
}

// A clip with a single key at time 0, so the yaw is the same throughout. It holds a pose rather
// than showing a movement.
AnimationClip parkedAt(Ref<Object> car, float yaw) {
  return {.loop = true, .tracks = {{Curve{{{0, yaw}}}, [car](float angle) {
                                      car->setLocalEulerAngles({0, angle, 0});
                                    }}}};
}

Ref<Object> addPoliceCar(Ref<Object> lane) {
  const auto car = lane->addChild("PoliceCar", kPoliceRest);
  const PoliceModel model = buildPoliceModel(car);
  const auto lights = car->add<PoliceLights>();
  lights->redHalo = model.redHalo;
  lights->blueHalo = model.blueHalo;

  const auto parking = car->add<PoliceAnimation>();
  parking->thisAnimation = car->add<Animator>();
  parking->thisAnimation->states = {{"Left", parkedAt(model.looks.root, -kParkedYaw)},
                                    {"Right", parkedAt(model.looks.root, kParkedYaw)}};
  // Each name must be a key of the states above. The list may repeat a state, and here five
  // entries share two poses.
  parking->animationNames = {"Left", "Right", "Left", "Right", "Left"};
  newAudioSource(car, {.name = "Siren",
                       .clip = clip(Sound::Siren),
                       .minDistance = 25,
                       .maxDistance = 90,
                       .volume = 0.5f,
                       .loop = true,
                       .playNow = true});
  addKnockOver(car, {4, 0, 46}, 3, {0, 200, 360});
  return car;
}

Ref<Object> addBarrier(Ref<Object> lane) {
  const LaneBarrierModel model = buildLaneBarrierModel(lane);
  const auto lights = model.root->add<BarrierLights>();
  lights->redHalo = model.redHalo;
  lights->redHalo1 = model.redHalo1;
  lights->blueHalo = model.blueHalo;
  lights->blueHalo1 = model.blueHalo1;
  addKnockOver(model.root, {-2, 0.1f, 52}, 6, {450, 60, 0});
  return model.root;
}

}  // namespace

Ref<ViolationLane> buildViolationLane() {
  const auto root = newObject("Violation lane");
  // Switched off before the parts go in, as the siren among them is set to play at once.
  root->setActive(false);
  addTrigger(root, tags::kHeliLane, {0, 0.9f, 3}, {2.2f, 1.6f, 7});
  // This zone runs from z = -45 to -15 and the lane's own trigger from -0.5 to 6.5, so a car
  // coming along +z meets the warning first, with 14.5 metres between the two.
  addTrigger(root->addChild("Warning zone"), tags::kHeliLaneClosed, {0, 0.9f, -30}, {1, 1.6f, 30});
  const auto lane = root->add<ViolationLane>();
  lane->PoliceCar = addPoliceCar(root);
  // The same place that the car was built at, kept so that it can be put back after a knock.
  lane->PoliceTransform = kPoliceRest;
  lane->Barrier = addBarrier(root);
  return lane;
}

}  // namespace cc
