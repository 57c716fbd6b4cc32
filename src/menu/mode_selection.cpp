/*
 * Runs the choice of a mode, from the opening of its panel to the Continue button. The saved
 * values are the real state: a choice writes them, the highlight follows, and Continue reads only
 * them to pick the next screen. On opening, the look is reset and a routine selects the saved mode
 * again after a short wait, unless the player was quicker.
 */
#include "menu/mode_selection.h"

#include "core/saved_keys.h"
#include "menu/level_lists.h"
#include "menu/run_launch.h"
#include "platform/analytics/analytics.h"
#include "platform/scene/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/scroll_rect.h"

namespace cc {
namespace {

constexpr float kChosenModeScale = 1.05f;
constexpr float kChosenWayScale = 1.1f;
constexpr float kSlowGrowth = 0.45f, kQuickGrowth = 0.1f;  // seconds
constexpr float kBarSeconds = 0.25f;
constexpr float kReselectDelay = 0.5f;

struct ModeRule {
  ModeButton button;
  GameMode mode;
  float growthSeconds;
  const char* event;
};

// Challenges, Fuel and Crash all save the same game mode, and the saved flags tell them apart. A
// null event means that the choice itself is not reported.
constexpr ModeRule kRules[] = {
    {ModeButton::Endless, GameMode::Endless, kSlowGrowth, nullptr},
    {ModeButton::Challenges, GameMode::Challenge, kSlowGrowth, "Challenges_Select_v1292"},
    {ModeButton::Fuel, GameMode::Challenge, kSlowGrowth, "Challenges_Select_v1292"},
    {ModeButton::Crash, GameMode::Challenge, kSlowGrowth, "Challenges_Select_v1292"},
    {ModeButton::Drag, GameMode::Drag, kSlowGrowth, "DragRace_Select_v1292"},
    {ModeButton::TrafficRace, GameMode::TrafficRace, kSlowGrowth, "Racing_Select_v1292"},
    {ModeButton::Track, GameMode::Track, kQuickGrowth, nullptr},
};

// Which of the three lists of the challenge mode the saved flags name.
ModeButton savedLevelKind() {
  // Fuel wins if both flags are set.
  if (saved::fuelScene.get() == 1) return ModeButton::Fuel;
  return saved::crashScene.get() == 1 ? ModeButton::Crash : ModeButton::Challenges;
}

void resetScale(Ref<Object> object) {
  // A growth still running would overwrite the scale set below.
  tween::killAll(object);
  object->setLocalScale(vec3(1));
}

}  // namespace

void ModeSelection::OnEnable() { listen(menu->modesOpening, &ModeSelection::ModeScrollposition); }
void ModeSelection::ModeScrollposition() { modeSelctionScroll->setPosition(saved::crashScene.get() == 1 ? 1 : 0); }

void ModeSelection::SelectedModeOnEnable() {
  ShowBttomWayButtons(false);
  bottomBar->setLocalScale(vec3(0));
  SelectedTraffic(0);
  resetModeButtons();
  // Must be off before the routine starts, which takes an active marker as the sign that a mode
  // was chosen.
  modeSelectedObj->setActive(false);
  // Opening the panel again drops the earlier wait, so only one routine reselects.
  stopRoutine(reselecting_);
  reselecting_ = startRoutine(reselectSavedMode());
}

Routine ModeSelection::reselectSavedMode() {
  co_await Seconds(kBarSeconds);
  tween::scale(bottomBar, vec3(1), kBarSeconds);
  // A fuel or crash flag implies the challenge mode, whatever mode was saved last.
  if (savedLevelKind() != ModeButton::Challenges) saved::GameMode.set(int(GameMode::Challenge));
  co_await Seconds(kReselectDelay);
  // A quick player has already chosen, or gone on.
  if (modeSelectedObj->activeSelf() || !menu->isOn(Panel::Modes)) co_return;
  // The cast needs each GameMode to share its number with the matching ModeButton. With the fuel
  // flag set, the mode is Challenge, the button becomes Challenges, and highlight then lights up
  // Fuel.
  SelectedModeBtn(savedGameMode() == GameMode::None ? ModeButton::Endless : ModeButton(savedGameMode()));
}

void ModeSelection::chooseMode(ModeButton mode) {
  // Both flags are written before the selection, which reads them through savedLevelKind. Any mode
  // other than these two clears both.
  saved::fuelScene.set(mode == ModeButton::Fuel);
  saved::crashScene.set(mode == ModeButton::Crash);
  SelectedModeBtn(mode);
}

void ModeSelection::SelectedModeBtn(ModeButton mode) {
  saved::analysismode.set(int(mode));
  const auto rule = std::ranges::find(kRules, mode, &ModeRule::button);
  // A button without a rule leaves the game mode and the highlight unchanged.
  if (rule == std::end(kRules)) return;
  saved::GameMode.set(int(rule->mode));
  highlight(mode == ModeButton::Challenges ? savedLevelKind() : mode, rule->growthSeconds);
  ShowBttomWayButtons(mode == ModeButton::Endless);
  if (rule->event) analytics::send(rule->event);
}

void ModeSelection::highlight(ModeButton mode, float seconds) {
  const Ref<Object> button = modeButtonsObj.at(mode);
  // Every button goes back to its own size first, so only the chosen one stays enlarged.
  resetModeButtons();
  tween::scale(button, vec3(kChosenModeScale), seconds);
  // Keeping the local pose puts the marker at the same spot on whichever button holds it, and as a
  // child it grows along.
  modeSelectedObj->setParent(button, Object::Keep::LocalPose);
  modeSelectedObj->setActive(true);
  highlighted.raise(mode);
}

void ModeSelection::resetModeButtons() {
  for (const auto& [mode, button] : modeButtonsObj) resetScale(button);
}

void ModeSelection::SelectedTraffic(int trafficType) {
  for (int way = 0; way < int(wayButtons.size()); ++way) {
    // The earlier choice shrinks back at once, while the new one grows over 0.1 seconds.
    resetScale(wayButtons[way].button);
    wayButtons[way].highlight->setActive(way == trafficType);
  }
  tween::scale(at(wayButtons, trafficType).button, vec3(kChosenWayScale), kQuickGrowth);
  saved::SelectedModeIndex.set(trafficType);
}

void ModeSelection::ShowBttomWayButtons(bool shown) {
  for (const WayButton& way : wayButtons) way.button->setActive(shown);
}

void ModeSelection::ModeContinueButton() {
  switch (savedGameMode()) {
    case GameMode::Endless: GoToTrafficModeSelection(); return analytics::send("Mode_Select_Endless_Continue");
    case GameMode::Challenge:
      // The three challenge lists share this case, so the flags decide which one opens.
      lists->openLevelsOf(savedLevelKind());
      return analytics::send("Mode_Select_Challenge_Continue");
    case GameMode::Drag: lists->GoToRacingPanel(); return analytics::send("Mode_Select_Drag_Continue");
    case GameMode::TrafficRace: GoToTrafficModeSelection(); return analytics::send("Mode_Select_Racing_Continue");
    case GameMode::Track: lists->NewRacing(); return analytics::send("Mode_Select_NewRacing_Continue");
    // With no mode saved, the button does nothing.
    case GameMode::None: return;
  }
}

void ModeSelection::GoToTrafficModeSelection() {
  static constexpr const char* kEnvironmentEvents[] = {"Rio_Day_v1292", "Country_Side_v1292", "Rio_Night_v1292"};
  const int environment = Random::range(0, int(std::size(kEnvironmentEvents)));
  // The random pick replaces the saved environment, and the same number selects the event to
  // report.
  saved::SelectedEnv.set(environment);
  analytics::send(kEnvironmentEvents[environment]);
  analytics::send(saved::SelectedModeIndex.get() == 1 ? "Endless_Select_TwoWay_v1292" : "Endless_Select_OneWay_v1292");
  LoadGarageBeforeGamePlay();
}

void ModeSelection::LoadGarageBeforeGamePlay() {
  menu->GoToGaragePanel();
  // leaveGarage reads this flag to send the back key to the mode panel instead of the main one.
  menu->isEnviormentGarage = true;
}

}  // namespace cc
