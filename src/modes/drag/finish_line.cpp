/*
 * Decides the race when the first car reaches the line, and ends it when the player does. If the
 * opponent is first, the loss is recorded at once but the race runs on until the player arrives.
 * The closing scene then plays, and after it the labels are written and a win is saved.
 */
#include "modes/finish_line.h"

#include "core/car/car_controller.h"
#include "core/game_play_handler.h"
#include "core/player_handler.h"
#include "core/tags.h"
#include "modes/drag/drag_progress.h"
#include "modes/drag_race.h"
#include "platform/audio/audio_listener.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr float kRunOutSeconds = 3.5f;
constexpr float kFirstLineSeconds = 1.925f;
constexpr float kLineSeconds = 0.195f;

void cutTo(Ref<Object> camera) {
  const Ref<Camera> main = Camera::main();
  main->setEnabled(false);
  main->get<AudioListener>()->setEnabled(false);
  camera->setActive(true);
}

}  // namespace

// DragRace reads end to stop its clock and its hints, so it must be false again before a new race.
void FinishLine::Awake() { end = win = false; }

void FinishLine::OnTriggerEnter(Ref<Collider> other) {
  // The collider may belong to a part of the car, while the tag is read from the root.
  const Ref<Object> car = other->object()->root();
  const bool isPlayer = car->tag() == tags::kPlayer;
  if (!isPlayer && car->tag() != tags::kEnemy) return;
  // Each exchange lets its step through once, so more colliders of the same car change nothing.
  // The second car to arrive cannot alter the result.
  if (!std::exchange(Collided, true)) decide(isPlayer);
  if (isPlayer && !std::exchange(*end, true)) finish(car);
}

void FinishLine::decide(bool playerWon) {
  win = QJ_GamePlayHandler::Instance()->isWon = playerWon;
  status->text = playerWon ? "YOU \n   WIN" : "YOU \n   LOSE";
  Trophy->sprite = playerWon ? gold : silver;
  TropyAnim->setActive(playerWon);
}

void FinishLine::finish(Ref<Object> player) {
  Time::setTimeScale(1);  // a hint may be holding it, and its button is about to go
  cutTo(cam);
  for (const Ref<Object>& part : {canvas, dgr->nos, PauseButton}) part->setActive(false);
  EndCanvas->setActive(true);
  startRoutine(ShowLines());
  after(kRunOutSeconds, [this, player] {
    player->get<QJ_PlayerHandler>()->OnGameOver(0.1f);
    RaceEnded();
  });
}

Routine FinishLine::ShowLines() {
  co_await Seconds(kFirstLineSeconds);
  // The lines follow each other every 0.195 seconds, so the eighth appears at about 3.29, just
  // before the run-out ends at 3.5.
  for (const Ref<Object>& line : lines) {
    line->setActive(true);
    co_await Seconds(kLineSeconds);
  }
}

void FinishLine::RaceEnded() {
  // Both labels may be absent, and the win is saved all the same.
  if (nextRace) nextRace->text = win ? "Next Race" : "Play Again";
  if (headingLabel) headingLabel->text = win ? "You Won" : "You Lose";
  if (win) drag::saveWin(*dgr->PlayerCar);
}

void startEndCam::OnTriggerEnter(Ref<Collider> other) {
  if (other->object()->root()->tag() == tags::kPlayer) cutTo(cam);
}

}  // namespace cc
