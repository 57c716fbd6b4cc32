/*
 * Moves a star down the road and, when the player's car touches it, plays the effects, counts it
 * and tells the listeners.
 */
#include "modes/star_script.h"

#include "core/tags.h"
#include "modes/challenges.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

namespace cc {
namespace {

constexpr float kParticlesUp = 0.2f;
constexpr float kParticlesAhead = 5;
constexpr float kGoneAfter = 1;

}  // namespace

void StarScript::Update() {
  const Ref<Object> star = object()->parent();
  // The parent is moved, and later destroyed, so the whole star goes along with this trigger.
  star->setPosition(star->position() - kForward * (kSpeed * Time::deltaTime()));
}

void StarScript::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Object> car = other->object()->root();
  // The star lingers for a second after pick-up, and a second collider of the car must not count
  // it again.
  if (collected_ || car->tag() != tags::kPlayer) return;
  collected_ = true;
  starSound->play();
  const vec3 at = object()->position();
  instantiate(startPickUpParticles, {other->object()->position().x, at.y + kParticlesUp, at.z + kParticlesAhead},
              kNoRotation, car);
  destroy(object()->parent(), kGoneAfter);
  ++*Mode_Challenges::starsCollected;
  OnStarCollected.raise();
}

}  // namespace cc
