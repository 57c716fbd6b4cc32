/*
 * Runs one rival car's side of a traffic race. Each frame it measures how far ahead of the player
 * the car is, raises an invitation when that gap and the state of the game allow it, and sizes the
 * name plate. Race events come back through static events: a start or a refusal is taken up by the
 * racer it names, while an end is heard by every listening racer. The flags isInvite, isdeclined
 * and raceStart together decide when this car may ask again.
 */
#include "modes/ai_handler.h"

#include <fmt/format.h>

#include "core/car/car_controller.h"
#include "core/game_mode.h"
#include "core/game_play_handler.h"
#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/tags.h"
#include "platform/analytics/analytics.h"
#include "platform/physics/collider.h"
#include "platform/render/text_mesh.h"

namespace cc {
namespace {

constexpr float kPlateDistance = 35;  // where the plate is at its authored size
constexpr float kSmallestPlate = 0.4f;
constexpr float kSmallPlate = 0.425f;
constexpr float kPlateDepth = 0.4f;
constexpr float kPlateLift = 1.5f;

}  // namespace

std::string QJ_AIHandler::displayName() const { return aiNameText ? aiNameText->text : object()->name; }

void QJ_AIHandler::Awake() {
  CarController = get<WVB_CarControllerV3>();
  if (aiNameText) AIImage = aiNameText->object()->parent();
}

void QJ_AIHandler::OnEnable() {
  isInvite = false;
  std::erase_if(*onTheRoad, [](const Ref<QJ_AIHandler>& racer) { return !racer; });  // of an earlier scene
  onTheRoad->push_back(Ref<QJ_AIHandler>(this));
  listen(QJ_OptionsHandler::OnRaceStart, &QJ_AIHandler::OnRaceStart);
  listen(QJ_OptionsHandler::OnRaceEnd, &QJ_AIHandler::OnRaceEnd);
  listen(QJ_OptionsHandler::OnRaceDecline, &QJ_AIHandler::OnRaceDecline);
}

void QJ_AIHandler::OnDisable() {
  isdeclined = false;
  std::erase(*onTheRoad, Ref<QJ_AIHandler>(this));
}

void QJ_AIHandler::Update() {
  if (!bodyCollider) bodyCollider = object()->getInChildren<Collider>();
  // The player is looked up until it exists, and the frame that finds it still returns, so dis is
  // first worked out a frame later.
  if (!player) {
    if (QJ_PlayerHandler::instance) player = QJ_PlayerHandler::instance->object();
    return;
  }
  dis = object()->position().z - player->position().z;
  if (isGameMode(GameMode::Track)) return;
  invite();
  placePlate();
}

// Only while the road runs at full speed: an invitation slows time itself, and behind the pause menu, a win panel or
// another invitation it would set the game going again.
void QJ_AIHandler::invite() {
  const bool free = !isInvite && !isdeclined && !QJ_PlayerHandler::instance->raceStart;
  const bool inReach = dis > kInvitationNearest && dis < kInvitationFarthest;
  const auto run = QJ_GamePlayHandler::Instance();
  if (!free || !inReach || !run || !run->gameStarted || Time::timeScale() != 1) return;
  // Set before the event goes out, and held until a refusal or the end of this racer's own race,
  // so one car has at most one invitation open.
  isInvite = true;
  OnAiInvitationSend.raise(object(), displayName());
}

// The plate grows with the distance, so that the name stays readable far ahead.
void QJ_AIHandler::placePlate() {
  if (!AIImage) return;
  // At 70 units the scale is 2 and the plate hangs at height 3.5. At 7 units 0.2 is under the
  // limit and becomes 0.425, as does the negative value of a racer behind the player.
  float scale = dis / kPlateDistance;
  if (scale < kSmallestPlate) scale = kSmallPlate;
  AIImage->setLocalScale({scale, scale, kPlateDepth});
  const vec3 at = AIImage->position();
  AIImage->setPosition({at.x, scale + kPlateLift, at.z});
}

void QJ_AIHandler::OnTriggerEnter(Ref<Collider> other) {
  if (other->object()->name != pickUp::kBooster) return;
  CarController->NosPick();
  destroy(other->object()->parent());
}

void QJ_AIHandler::OnRaceStart(Ref<Object> racer) {
  if (racer != object()) return;
  raceStart = true;
  CarController->NoS = kRaceNos;
}

void QJ_AIHandler::OnRaceEnd(std::string winner) {
  // The event names no racer, so raceStart tells whether this car took part. The win count below
  // moves in every listening racer, whether it raced or not.
  if (std::exchange(raceStart, false)) isInvite = false;
  if (winner == "Player") {
    ++counter;
    analytics::send(fmt::format("RaceWin_{}_v1292", counter));
  } else {
    counter = 0;
  }
}

void QJ_AIHandler::OnRaceDecline(Ref<Object> racer) {
  if (racer != object()) return;
  // The invitation closes at once, but isdeclined keeps the car silent until the timer runs out.
  isInvite = false;
  isdeclined = true;
  analytics::send(fmt::format("RaceDecline_{}_v1292", counter));
  after(kDeclineSeconds, [this] { disabling(); });
}

}  // namespace cc
