// What passing and touching the traffic earns and costs the player.

#include "core/car/car_controller.h"
#include "core/game_mode.h"
#include "core/layers.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "core/vantor_properties.h"
#include "garage/check_point.h"
#include "platform/analytics/analytics.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "world/traffic_car.h"

namespace cc {
namespace {

constexpr float kRayHeight = 0.5f;  // above the centre of mass
constexpr float kHighBeamReach = 40;
constexpr float kNearMissPoints = 100;
constexpr float kGreatestComboFactor = 20;
constexpr float kBlinkSeconds = 3;

enum class Hit { Front, Side, Rear };

// Judges by the first contact's normal, measured against straight back. A car struck ahead pushes
// the player back, near 0 degrees, which is Front; a sideways push is 90 and Side; a push from
// behind is near 180 and Rear. Side reaches up to 170, so Rear takes an almost straight push.
Hit hitOf(const Collision& collision) {
  const float degrees = angleBetween(collision.contacts.front().normal, -kForward);
  return degrees < 45 ? Hit::Front : degrees < 170 ? Hit::Side : Hit::Rear;
}

// A push towards negative x comes from something on the right. This uses world axes, so it relies
// on the road running along z.
bool isOnRight(const Collision& collision) { return collision.contacts.front().normal.x < 0; }

bool isTraffic(const Collision& collision) {
  return collision.collider && QJ_VantorProperties::Instance().isTrafficLayer(collision.collider->object()->layer);
}

Ref<Object> trafficAlong(vec3 origin, vec3 direction, float length) {
  const auto hit = physics::raycast(origin, direction, length, QJ_VantorProperties::Instance().trafficCarsLayer);
  return hit ? hit->collider->object() : nullptr;
}

}  // namespace

void QJ_PlayerHandler::LateUpdate() {
  if (gameOver || !gameStarted()) return;
  // Here, after the controls have written theirs, it reaches the next physics step.
  if (raceAccept && !raceStart) carController->brakeInput = clamp01(speed);
  // From here on, a ghost, a shield or a crash means no near misses, and high beams that move
  // nobody.
  if (ghostOn || shieldOn || isRevive) return;

  const vec3 origin = object()->transformPoint(rigid->centerOfMass) + kUp * kRayHeight;
  watchFlank(leftFlank, origin, Side::Left);
  watchFlank(rightFlank, origin, Side::Right);
  if (!carController->highBeamHeadLightsOn) return;
  if (const Ref<Object> ahead = trafficAlong(origin, object()->forward(), kHighBeamReach)) {
    if (const auto car = ahead->getInParent<QJ_TrafficCar>()) car->object()->sendMessage("ChangeLines");
  }
}

void QJ_PlayerHandler::watchFlank(Flank& flank, vec3 origin, Side side) {
  const vec3 outward = side == Side::Right ? object()->right() : -object()->right();
  // Stores this frame's car while handing back the last frame's. A near miss counts when a car was
  // beside the player and now none is; a ray passing straight from one car to another counts
  // nothing. A car that OnCollisionEnter marked as scraped earns nothing either.
  const Ref<Object> passed = std::exchange(flank.beside, trafficAlong(origin, outward, nearMissRadius));
  const bool fastEnough = speed > QJ_VantorProperties::Instance()._minimumSpeedForGainScore;
  if (passed && !flank.beside && passed != flank.scraped && fastEnough) countNearMiss(side);
}

void QJ_PlayerHandler::countNearMiss(Side side) {
  ++nearMisses;
  ++combo;
  comboTime = 0;
  // Half the combo is the factor, held between 1 and 20: the first two misses give 100 points, the
  // third 150, and from the fortieth on 2000.
  const float points = kNearMissPoints * std::clamp(combo / 2.f, 1.f, kGreatestComboFactor);
  score += points;
  // Inside a checkpoint the points still count, but the event is not raised.
  if (!CheckPoint::insideCheckPoint) OnNearMiss.raise(this, int(points), side);
}

void QJ_PlayerHandler::OnCollisionEnter(const Collision& collision) {
  // Comes before the filters, so touching anything at all breaks the combo, even with a shield on.
  combo = 0;
  if (!isTraffic(collision) || FireBoostOn || CheckPoint::insideCheckPoint || isRevive) return;
  // The exchange reports the shield's use once, until the flag is lowered again.
  if (shieldOn && !std::exchange(SheildEventCheck, true)) analytics::send("ShieldUsed");
  if (shieldOn || ghostOn) return;

  switch (hitOf(collision)) {
    case Hit::Front: hitFront(collision.collider); break;
    case Hit::Side: (isOnRight(collision) ? rightFlank : leftFlank).scraped = collision.collider->object(); break;
    case Hit::Rear: break;
  }
}

void QJ_PlayerHandler::OnCollisionStay(const Collision& collision) {
  if (!isTraffic(collision) || ghostOn || shieldOn || CheckPoint::insideCheckPoint || hitOf(collision) != Hit::Side)
    return;
  const Ref<ParticleSystem> sparks = isOnRight(collision) ? collisionParticleR : collisionParticleL;
  const vec3 point = collision.contacts.back().point;
  sparks->object()->setPosition({point.x, 0.5f, point.z + 1});
  sparks->play();
}

// A scrape may end after its car has left the traffic's layer, so every parting stops the sparks.
void QJ_PlayerHandler::OnCollisionExit(const Collision&) {
  collisionParticleL->stop();
  collisionParticleR->stop();
}

void QJ_PlayerHandler::hitFront(Ref<Collider> other) {
  // Out of the traffic's layer at once, so that neither the rays nor the contacts take this car
  // for traffic again.
  other->object()->layer = layers::kPassThrough;
  if (speed > kCostlySpeed && livesCount >= 1 && !runEnded()) {
    loseLife();
    // loseLife can spare the life, so the count is read again here. At zero the crash takes over,
    // without the push and the blinking below.
    if (livesCount == 0) return crash();
  }
  if (livesCount <= kLowLives) smokeParticle->setActive(true);
  if (const auto car = other->object()->getInParent<QJ_TrafficCar>()) {
    // Sends the struck car off at the player's own speed, so it does not stay in the way; one
    // driving against the player is thrown backwards along the road.
    other->body()->velocity = kForward * (car->wrongTrafficVechicle ? -speed : speed);
  }
  startBlink();
}

void QJ_PlayerHandler::loseLife() {
  const bool lowInEndless = isGameMode(GameMode::Endless) && livesCount <= kLowLives;
  if (lowInEndless && saved::FirstTimrPickUp.get() == 0) return;  // a newcomer gets to meet every power-up
  // Lowered before the event is raised, so listeners receive the lives that are left.
  OnCarHit.raise(--livesCount);
  startShake(lowInEndless ? 0.2f : 0.75f);
}

void QJ_PlayerHandler::startBlink() {
  isBlink = true;
  bodyCollider->layer = layers::kPassThrough;
  // A hit while blinking starts the three seconds afresh: hits at 0 and 2 seconds end the blinking
  // at 5, not at 3.
  cancelInvoke("ReSpawn");
  invoke("ReSpawn", kBlinkSeconds);
}

void QJ_PlayerHandler::ReSpawn() {
  isBlink = false;
  bodyCollider->layer = layers::kPlayer;
  // The blinking may have stopped on a hidden frame.
  showMeshes(true);
}

}  // namespace cc
