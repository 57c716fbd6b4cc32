/*
 * Assembles the helicopter with its searchlight, muzzle flash and sounds, and hands HeliScript the
 * two functions that build its road marker and its jammer. Those are made only when called, while
 * the rest exists from the start, with both the root and the flying model hidden.
 */
#include "modes/helicopter.h"

#include "content/models/effects.h"
#include "content/models/helicopter_model.h"
#include "content/models/searchlight.h"
#include "content/prefabs/police.h"
#include "content/sounds/sounds.h"
#include "core/layers.h"
#include "core/tags.h"
#include "modes/look_at_target.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

namespace cc {
namespace {

// Raising the centre by half the height stands the box on the object's origin, so callers place it
// by its foot.
void addTrigger(Ref<Object> object, vec3 size) {
  object->layer = layers::kPickUp;
  const auto collider = object->add<Collider>();
  collider->isTrigger = true;
  collider->size = size;
  collider->center.y = size.y / 2;
}

Ref<Object> buildMarker() {
  const auto holder = newObject("Helicopter marker");
  const auto marker = holder->addChild(kHeliCircleName, {0, 0.03f, 0.8f});
  // Moved 0.8 m forward and 8 m long, the trigger reaches from 3.2 m behind the holder to 4.8 m
  // ahead of it.
  addTrigger(marker, {1.4f, 1.5f, 8});
  buildRoadSight(marker);
  return holder;
}

Ref<Object> buildJammer() {
  const auto jammer = newObject("Jammer");
  jammer->setTag(tags::kJammer);
  effects::jammerTrail(buildJammerModel(jammer));
  addTrigger(jammer, {0.6f, 1, 1.6f});
  jammer->add<LookAtTarget>()->RoadHitParticles = effects::roadHit();
  return jammer;
}

}  // namespace

Ref<HeliScript> buildHelicopter() {
  const auto root = newObject("Helicopter");
  root->setActive(false);
  const auto heli = root->add<HeliScript>();
  heli->model = root->addChild("Flyer", {0, 5.5f, -10});
  // This yaw and the inner model's -90 cancel, so the nose points along the road, and the 20
  // degrees of roll tip it downward.
  heli->model->setLocalEulerAngles({0, 90, 20});
  heli->model->setActive(false);

  // The flights are laid out for a nose along -x, which makes their roll a forward lean.
  const HelicopterModel model = buildHelicopterModel(heli->model);
  model.root->setLocalEulerAngles({0, -90, 0});
  const auto lamp = model.root->addChild("Searchlight", model.searchlight);
  // Added switched off, so the lamp does not aim at anything until it is enabled.
  lamp->add<LookAtTarget>()->setEnabled(false);
  heli->FollowLight = buildSearchBeam(lamp);
  heli->FireParticle = effects::muzzleFlash(model.root);
  heli->FireParticle->setLocalPosition(model.launcher);

  heli->rotorSound = newAudioSource(
      heli->model,
      {.name = "Rotor", .clip = clip(Sound::Helicopter), .minDistance = 45, .maxDistance = 150, .loop = true});
  heli->FireJammerSound = clip(Sound::JammerFire);
  heli->JammerHitSound = clip(Sound::JammerHit);
  heli->FollowRoadObject = buildMarker;
  heli->Jammer = buildJammer;
  return heli;
}

}  // namespace cc
