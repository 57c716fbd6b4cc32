/*
 * Keeps the HUD in step with the player's car along two paths: a routine rewrites the numbers at
 * short intervals, and LateUpdate slides the panels. Both do nothing until the spawn event hands
 * over the player, whose fields they then read directly. Lives are changed here as well as shown,
 * so each change made here is followed by a redraw of the bar. Awake has to record the home
 * positions first, because every slide is measured from them.
 */
#include "core/dashboard_display.h"

#include "core/game_mode.h"
#include "core/game_over_panel.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "garage/check_point.h"
#include "platform/scene/animator.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr float kRefreshSeconds = 0.04f;
constexpr float kSlideRate = 5;
constexpr float kStowedLeft = -500;
constexpr float kStowedRight = 200;
constexpr float kMakingWay = -84;
// A streak has to exceed this before its panel comes out, so a value of exactly 0.1 still counts
// as none.
constexpr float kShortestStreak = 0.1f;
constexpr int kMostBonusLives = 1000;

Ref<Object> panelOf(Ref<Text> text) { return text->object()->parent(); }

void slide(Ref<Object> panel, vec3 home, float offsetX) {
  // The target is worked out from the fixed home, not from where the panel is now, so calling this
  // every frame does not add up the offsets.
  panel->setLocalPosition(approach(panel->localPosition(), home + kRight * offsetX, kSlideRate * Time::deltaTime()));
}

}  // namespace

// The streak panels start out of sight.
void WVB_UIDashboardDisplay::Awake() {
  // Reads the home position before moving the panel aside. In the other order the stowed place
  // would be taken for home and the panel would never come into view.
  const auto stow = [](Ref<Text> text, float offsetX) {
    const vec3 home = panelOf(text)->localPosition();
    panelOf(text)->setLocalPosition(home + kRight * offsetX);
    return home;
  };
  comboDefPos = stow(combo, kStowedLeft);
  oppositeDirectionDefPos = stow(oppositeDirection, kStowedLeft);
  highSpeedDefPos = stow(highSpeed, kStowedRight);
  SpeedDefPos = SpeedImage->localPosition();
}

void WVB_UIDashboardDisplay::OnEnable() {
  listen(QJ_PlayerHandler::OnPlayerSpawned, &WVB_UIDashboardDisplay::OnPlayerSpawned);
  listen(QJ_PlayerHandler::OnNearMiss, &WVB_UIDashboardDisplay::OnNearMiss);
  listen(QJ_PlayerHandler::OnCarHit, &WVB_UIDashboardDisplay::showLives);
  listen(QJ_PlayerHandler::OnHealthPicked, &WVB_UIDashboardDisplay::OnHealthPicked);
  listen(QJ_GameOverPanel::OnRevive, &WVB_UIDashboardDisplay::OnRevive);
  listen(CheckPoint::checkpointstart, &WVB_UIDashboardDisplay::hideStats);
  listen(CheckPoint::checkpointend, &WVB_UIDashboardDisplay::showStats);

  objectiveGamePlay->setActive(isGameMode(GameMode::Challenge));
  // Clears a refresh loop still running from an earlier enabling, so that two never write the same
  // texts.
  stopAllRoutines();
  startRoutine(LateDisplay());
}

void WVB_UIDashboardDisplay::Start() { startRoutine(UpdateChances()); }

// Others may change the lives as the scene starts.
Routine WVB_UIDashboardDisplay::UpdateChances() {
  co_await RealSeconds(0.25f);
  if (handler) showLives();
}

void WVB_UIDashboardDisplay::OnPlayerSpawned(Ref<QJ_PlayerHandler> player) {
  handler = player;
  // A saved number out of range is pulled into it: -3 grants nothing and 5000 grants 1000. The
  // grant is added to the player's lives, so the total may pass kFullLives.
  handler->livesCount += std::clamp(saved::DailyAwardFreeLives.get(), 0, kMostBonusLives);
  showLives();
  if (isGameMode(GameMode::Endless) || isGameMode(GameMode::Challenge)) saved::DailyAwardFreeLives.set(0);
}

void WVB_UIDashboardDisplay::showLives() {
  // The cast keeps the fraction; whole-number division would give 0 for any count below full.
  chances->setFillAmount(float(handler->livesCount) / QJ_PlayerHandler::kFullLives);
}

void WVB_UIDashboardDisplay::OnHealthPicked() {
  // A pickup stops at full lives but does not cut down a total that bonus lives have already taken
  // above it.
  if (handler->livesCount < QJ_PlayerHandler::kFullLives) ++handler->livesCount;
  showLives();
}

void WVB_UIDashboardDisplay::OnRevive() {
  handler->livesCount = QJ_PlayerHandler::kFullLives;
  showLives();
}

void WVB_UIDashboardDisplay::OnNearMiss() { nearMisses->get<Animator>()->play("PopAnim"); }
// Switches the parent, not the objective itself, so the objective's own state, set by game mode in
// OnEnable, is still right when the stats return.
void WVB_UIDashboardDisplay::hideStats() { objectiveGamePlay->parent()->setActive(false); }
void WVB_UIDashboardDisplay::showStats() { objectiveGamePlay->parent()->setActive(true); }

Routine WVB_UIDashboardDisplay::LateDisplay() {
  while (true) {
    co_await Seconds(kRefreshSeconds);
    // Going round again leads back to the wait, so the loop keeps yielding while there is no
    // player.
    if (!handler) continue;
    score->text = fmt::format("{:.0f}", handler->score);
    speed->text = fmt::format("{:.0f}", handler->speed);
    distance->text = fmt::format("{:.2f}", handler->distance);
    highSpeed->text = fmt::format("{:.1f}", handler->highSpeedCurrent);
    oppositeDirection->text = fmt::format("{:.1f}", handler->opposideDirectionCurrent);
    combo->text = std::to_string(handler->combo);
    nearMisses->text = std::to_string(handler->nearMisses);
  }
}

void WVB_UIDashboardDisplay::LateUpdate() {
  if (!handler) return;
  const bool fast = handler->highSpeedCurrent > kShortestStreak;
  const bool wrongWay = handler->opposideDirectionCurrent > kShortestStreak;
  slide(panelOf(combo), comboDefPos, handler->combo >= 2 ? 0 : kStowedLeft);
  slide(panelOf(oppositeDirection), oppositeDirectionDefPos, wrongWay ? 0 : kStowedLeft);
  slide(panelOf(highSpeed), highSpeedDefPos, fast ? 0 : kStowedRight);
  // Uses the same condition as the high-speed panel, so the speed display shifts 84 to the left
  // just when that panel comes in.
  slide(SpeedImage, SpeedDefPos, fast ? kMakingWay : 0);
}

}  // namespace cc
