/*
 * Moves or switches off pieces of scenery, each component working by itself. Only RoadsMovement
 * depends on the state of play, through the pit lane events and the player's speed.
 */
#include "world/scenery_motion.h"

#include "core/game_mode.h"
#include "core/player_handler.h"
#include "core/smooth_follow.h"
#include "core/vram_get.h"
#include "garage/check_point.h"
#include "modes/finish_line.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/random.h"

namespace cc {
namespace {

constexpr float kSailDegreesPerFrame = 3;
constexpr float kTrainSpeed = 10;
constexpr float kDriftPerSpeed = 0.25f;

}  // namespace

// The random roll keeps windmills from turning in step.
void WindmillRotation::Start() { object()->setLocalEulerAngles({0, kYaw, Random::range(0, 360)}); }

void WindmillRotation::Update() { object()->rotate({0, 0, kSailDegreesPerFrame}); }

void MoveTrain::Start() { m_Speed = kTrainSpeed; }

// Set anew each frame, so drag or a bump cannot slow the train for long.
void MoveTrain::Update() { get<Rigidbody>()->velocity = kForward * m_Speed; }

void RoadsMovement::OnEnable() {
  listen(CheckPoint::checkpointstart, &RoadsMovement::onPitEntered);
  listen(CheckPoint::checkpointend, &RoadsMovement::onPitLeft);
}

void RoadsMovement::Update() {
  const Ref<QJ_PlayerHandler> player = QJ_PlayerHandler::instance;
  // The scenery stands still in the pit lane, after the game is over and past the finish of a drag
  // race.
  if (!player || inPitLane_ || SmoothFollow::gameOver || (FinishLine::end && isGameMode(GameMode::Drag))) return;
  // Drifts against the forward direction at a quarter of the player's speed, so 40 gives 10 a
  // second.
  object()->translate(-kForward * player->speed * kDriftPerSpeed * Time::deltaTime());
}

void autoWvbDisable::Start() {
  if (VRamGet::LowEndDevice) object()->setActive(false);
}

}  // namespace cc
