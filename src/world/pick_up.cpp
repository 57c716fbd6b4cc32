/*
 * Moves pick-ups toward the car while the magnet is on, and clears away those left behind. Both
 * components look up the player each frame and do nothing without one.
 */
#include "world/pick_up.h"

#include "core/player_handler.h"
#include "core/tags.h"
#include "platform/physics/collider.h"

namespace cc {
namespace {

constexpr float kMagnetReach = 15;
constexpr float kSweeperBehind = 100;

constexpr std::string_view kSwept[] = {pickUp::kGoldCoin, pickUp::kSilverCoin,    pickUp::kBooster,   pickUp::kCard,
                                       pickUp::kFuel,     pickUp::kHealth,        pickUp::kFireBoost, pickUp::kMagnet,
                                       pickUp::kSurprise, pickUp::kGoldenBooster, pickUp::kGhost,     pickUp::kShield};

}  // namespace

void PickUpHandler::Update() {
  const auto player = QJ_PlayerHandler::instance;
  if (!player || !player->magnetPicked) return;
  const vec3 car = player->object()->position();
  const vec3 position = object()->position();
  if (glm::distance(position, car) > kMagnetReach) return;
  // The pull is as fast as the car: at speed 50 a frame of 0.02 s brings the pick-up 1 closer.
  // moveTowards stops at the car and does not overshoot.
  object()->setPosition(moveTowards(position, car, player->speed * Time::deltaTime()));
}

void PickUpDestroy::Update() {
  if (!QJ_PlayerHandler::instance) return;
  const vec3 position = object()->position();
  // Only z follows the car, so the trigger keeps the height and sideways place it was given.
  object()->setPosition({position.x, position.y, QJ_PlayerHandler::instance->object()->position().z - kSweeperBehind});
}

void PickUpDestroy::OnTriggerEnter(Ref<Collider> other) {
  // The name is that of the object with the collider, while the pick-up as a whole is its parent.
  // A new kind must be listed in kSwept to be removed here.
  if (std::ranges::count(kSwept, other->object()->name) > 0) destroy(other->object()->parent());
}

}  // namespace cc
