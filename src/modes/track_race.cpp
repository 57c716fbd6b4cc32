/*
 * Runs a track race from grid to finishing jump. Start places the racers and freezes them along
 * the road, activeBtns releases them and the player through the shared instance, and jumpTrigger
 * works out the player's place, slows time for the flight and then shows the result.
 */
#include "modes/track_race.h"

#include <fmt/format.h>

#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/tags.h"
#include "modes/ai_handler.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr float kWinnerDelay = 2;  // scaled seconds of flight
constexpr float kFlightAngularDrag = 1;
constexpr float kFlightDrag = 0.5f;

std::string ordinal(int place) {
  constexpr const char* kEndings[] = {"ST", "ND", "RD"};
  // Place must be at least 1, as it indexes the endings: 2 gives "2ND", 4 gives "4TH".
  return fmt::format("{}{}", place, place <= 3 ? kEndings[place - 1] : "TH");
}

}  // namespace

// The racers wait on the grid with the player's car, however long the start panel is read, and all go at the end of
// the countdown.
void NewRacingChallenge::Start() {
  instance = this;
  for (size_t i = 0; i < Raceenemies.size(); ++i) {
    const Ref<Object> racer = instantiate(Raceenemies[i], at(enemySpwanLocations, i)->position(), kNoRotation);
    // Adds one flag and keeps the prefab's own constraints, which releaseGrid relies on when it
    // takes just this flag away.
    racer->get<Rigidbody>()->constraints |= freeze::kPositionZ;
    racers_.push_back(racer);
  }
  HrRoadPooling->setActive(false);
}

void NewRacingChallenge::releaseGrid() {
  for (const Ref<Object>& racer : racers_) {
    if (racer) racer->get<Rigidbody>()->constraints &= ~unsigned(freeze::kPositionZ);
  }
  // Unlike the racers, the player's body loses all its constraints.
  QJ_PlayerHandler::instance->rigid->constraints = freeze::kNone;
}

void ActiveControlls::activeBtns() {
  const Ref<NewRacingChallenge> race = NewRacingChallenge::instance;
  race->HrCamera->setEnabled(true);
  race->CountAnimation->setActive(false);
  race->releaseGrid();
}

// invoke finds the method by this name, so the two strings must match.
void jumpTrigger::Awake() { registerCall("winner", &jumpTrigger::winner); }

void jumpTrigger::OnTriggerEnter(Ref<Collider> other) {
  // The tag is tested first, so a racer passing through doesn't use up the single jump.
  if (other->object()->tag() != tags::kPlayer || std::exchange(jumped_, true)) return;
  const float z = other->object()->position().z;
  place = 1;
  // Adds one for each racer farther along: two ahead make the player third, and a tie goes to the
  // player.
  for (const Ref<QJ_AIHandler>& racer : findComponents<QJ_AIHandler>()) place += racer->object()->position().z > z;

  cam->setActive(true);
  QJ_OptionsHandler& options = *QJ_OptionsHandler::instance;
  options.Mobilebuttons->setActive(false);
  options.QJstats->setActive(false);
  options.QJcamera->setEnabled(false);
  // The invoke below counts scaled time, so its 2 seconds last about 2 / 0.35 = 5.7 real ones.
  Time::setTimeScale(kFlightTimeScale);
  const Ref<Rigidbody> body = other->object()->getInParent<Rigidbody>();
  body->angularDrag = kFlightAngularDrag;
  body->drag = kFlightDrag;
  // An assignment, not an added flag: rotation about z is all that stays frozen in flight.
  body->constraints = freeze::kRotationZ;
  invoke("winner", kWinnerDelay);
}

void jumpTrigger::winner() {
  placeText->text = place == 1 ? "YOU WON THE RACE" : fmt::format("YOU FINISHED {}", ordinal(place));
  QJ_OptionsHandler::instance->winRacepanal->setActive(true);
}

}  // namespace cc
