/*
 * Sets the orbital speed to a fifth of the player's speed each frame, so 100 gives 20; without a
 * player it is left alone.
 */
#include "world/fire_particles.h"

#include "core/player_handler.h"
#include "platform/render/particle_system.h"

namespace cc {
namespace {

constexpr float kSpeedPerTurnRate = 5;

}  // namespace

void FireParticles::Update() {
  if (!QJ_PlayerHandler::instance) return;
  get<ParticleSystem>()->orbitalSpeedZ = QJ_PlayerHandler::instance->speed / kSpeedPerTurnRate;
}

}  // namespace cc
