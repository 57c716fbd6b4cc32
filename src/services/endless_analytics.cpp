/*
 * Follows an endless run with two routines that wake once a second, one for the timed reports and
 * one for the kilometres. The timed one also looks up the player and banks the distance, and the
 * kilometre one relies on that lookup. Crashes and revives arrive as events and are counted
 * between reports.
 */
#include "services/endless_analytics.h"

#include "core/game_over_panel.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "platform/analytics/analytics.h"

namespace cc {
namespace {

constexpr int kSecondsBetweenReports = 15;

bool isTwoWay() { return saved::SelectedModeIndex.get() != 0; }

void countRun() {
  saved::PlayTimesEndless.add(1);
  const saved::Int& runs = isTwoWay() ? saved::Endless_TwoWay_Session_v1292 : saved::Endless_OneWay_Session_v1292;
  runs.add(1);
  analytics::send(isTwoWay() ? "Endless_TwoWay_Start" : "Endless_OneWay_Start", {{"sessions", runs.get()}});
}

}  // namespace

void Mode_Endless::Awake() {
  if (isGameMode(GameMode::Endless)) {
    countRun();
    kms += 1;
    eventCounter += kSecondsBetweenReports;
    startRoutine(reportIntervals());
    startRoutine(reportKilometres());
  } else if (!isGameMode(GameMode::TrafficRace)) {
    // A traffic race keeps the object active but starts neither routine.
    object()->setActive(false);
  }
}

void Mode_Endless::OnEnable() {
  listen(QJ_GameOverPanel::OnCrashed, &Mode_Endless::onCrashed);
  listen(QJ_GameOverPanel::OnRevive, &Mode_Endless::onRevive);
}

Routine Mode_Endless::reportIntervals() {
  for (int second = 1;; ++second) {
    co_await Seconds(1);
    if (second != eventCounter) continue;
    analytics::send(isTwoWay() ? "Endless_TwoWay_Complete" : "Endless_OneWay_Complete",
                    {{"timer", eventCounter}, {"deaths", deaths}, {"revives", revived}});
    deaths = revived = 0;
    eventCounter += kSecondsBetweenReports;
    bankDistance();
  }
}

void Mode_Endless::bankDistance() {
  if (!thisPlayer) thisPlayer = QJ_PlayerHandler::instance;
  if (!thisPlayer) return;
  // Adds only what is new since the last banking: at 1.5 after 1.25 it saves 0.25.
  saved::DistanceCovered.add(thisPlayer->distance - bankedKilometres);
  bankedKilometres = thisPlayer->distance;
}

Routine Mode_Endless::reportKilometres() {
  while (true) {
    co_await Seconds(1);
    // bankDistance sets thisPlayer, so nothing is sent before the first timed report; kilometres
    // passed by then go out one a second.
    if (!thisPlayer || thisPlayer->distance < kms) continue;
    analytics::send("Endless_Distance_Complete", {{"Kilometer", kms}});
    kms += 1;
  }
}

}  // namespace cc
