/*
 * Opens the lists of levels and races, shows the details of the chosen entry and starts its run.
 * The objective lists share one path by kind: openLevelsOf draws the list, selectLevel stores the
 * choice and playSelectedLevel launches it. The races go through openRaces and launch after a
 * short delay. Tiles count from 0 but saved numbers from 1, hence the steps of one between them.
 */
#include "menu/level_lists.h"

#include "core/level_table.h"
#include "platform/analytics/analytics.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr const char* kLaunchRace = "GoToTrafficModeSelection";
constexpr float kLaunchDelay = 0.25f;
constexpr int kRaceScrollSlack = 10;

const Objective& objectiveOf(ModeButton kind, int number) {
  if (kind == ModeButton::Fuel) return fuelLevel(number);
  return kind == ModeButton::Crash ? crashLevel(number) : challengeLevel(number);
}

saved::Int numberKeyOf(ModeButton kind) {
  if (kind == ModeButton::Fuel) return saved::fuelNumber;
  return kind == ModeButton::Crash ? saved::crashNumber : saved::ChallengeNumber;
}

void showStatistics(const LevelLists::RaceList& list, int raceNo) {
  // The figures are kept consistent: a negative win count becomes 0, and the total is raised to at
  // least the wins. With 3 wins and a stored total of 2 it shows 3 played and 0 lost.
  const int won = std::max(saved::RaceWin(raceNo).get(), 0);
  const int played = std::max(saved::RaceTotal(raceNo).get(), won);
  list.mark(raceNo - 1);
  list.raceTxt->text = fmt::format("RACE {}", raceNo);
  list.racingTotalPlayed->text = std::to_string(played);
  list.racingTotalWin->text = std::to_string(won);
  list.racingTotalLost->text = std::to_string(played - won);
}

}  // namespace

void LevelLists::Awake() { registerCall(kLaunchRace, &LevelLists::launchRace); }

LevelLists::ObjectiveList& LevelLists::listOf(ModeButton kind) {
  if (kind == ModeButton::Fuel) return fuelLevels;
  return kind == ModeButton::Crash ? crashLevels : challenges;
}

void LevelLists::slideTo(const LevelList& list) {
  menu->CloseGarage();
  menu->TurnOnBackBtn();
  menu->slideOut(Panel::Modes, MainMenuScript::screenPanelLeftAxis);
  menu->slideIn(list.panel, MainMenuScript::screenPanelRightAxis);
}

void LevelLists::openLevelsOf(ModeButton kind) {
  ObjectiveList& list = listOf(kind);
  slideTo(list);
  list.selected = list.draw();
  showObjective(kind, list.selected);
  if (kind == ModeButton::Challenges) {
    // Maps the first level to 0 and the last to 1, so level index 5 of 11 gives 0.5. The list must
    // have more than one tile.
    list.scroll->setPosition(float(list.selected) / float(list.count() - 1));
  } else {
    saved::analysismode.set(0);
  }
}

void LevelLists::showObjective(ModeButton kind, int level) {
  const ObjectiveList& list = listOf(kind);
  const Objective& objective = objectiveOf(kind, level + 1);
  list.mark(level);
  list.nameTxt->text = objective.challengeName;
  list.descTxt->text = objective.challengeObjective;
}

void LevelLists::selectLevel(ModeButton kind, int level) {
  ObjectiveList& list = listOf(kind);
  const bool isChallenge = kind == ModeButton::Challenges;
  // Falls back to the highest open level first. Choosing a locked level therefore shows its texts,
  // but leaves the open one selected and the saved number as it was.
  list.selected = list.draw();
  showObjective(kind, level);
  if (list.isOpen(level)) {
    list.selected = level;
    numberKeyOf(kind).set(level + 1);
    saved::SelectedModeIndex.set(isChallenge && isTwoWayChallenge(level + 1));
  }
  if (isChallenge) {
    saved::DataChallenegeLevel.set(level + 1);
    saved::ChallengeModeUnlock.set(1);
    analytics::send("Challenges_LevelSelect_v1292");
  }
}

void LevelLists::playSelectedLevel(ModeButton kind) {
  // Selecting again stores the level's number before the run, which merely opening the list does
  // not do.
  selectLevel(kind, listOf(kind).selected);
  modes->GoToTrafficModeSelection();
}

void LevelLists::GoToRacingPanel() {
  // Every career race is open from the start.
  for (int race = 0; race < dragRaces.count(); ++race) {
    if (saved::RaceWin(race).get() == 0) saved::RaceWin(race).set(1);
  }
  // With every race open, the one to show is where the career stands.
  const int careerRace = std::clamp(saved::RaceSelected.get(), 1, dragRaces.count());
  // The career race is passed on as a tile index, so race 4 is tile 3. Taking highestOpen straight
  // away would mark the far end of an opened list instead of the player's place.
  openRaces(dragRaces, dragRaces.isOpen(careerRace - 1) ? careerRace - 1 : dragRaces.highestOpen());
  careerRaceTxt->text = fmt::format("RACE {}", careerRace);
  saved::DragCat.set(0);
}

void LevelLists::NewRacing() { openRaces(trackRaces, trackRaces.highestOpen()); }

void LevelLists::openRaces(const RaceList& list, int current) {
  slideTo(list);
  menu->useCamera(MainMenuScript::kMenuCamera);
  list.drawAround(current);
  showStatistics(list, current + 1);
  // The slack keeps the position short of 1: with 30 drag races, index 20 gives 20 / 40 = 0.5.
  list.scroll->setPosition(float(current) / float(dragRaces.count() + kRaceScrollSlack));
}

void LevelLists::SelectRaceType(int raceNo) {
  saved::RaceSelected.set(raceNo);
  saved::DataDragLevel.set(raceNo);
  showStatistics(dragRaces, raceNo);
  if (dragRaces.isOpen(raceNo - 1)) GoToSelectedRace();
}

void LevelLists::DragRaceNext() {
  // isWon takes an index, so the loop asks about race raceNo itself. It ends on the highest race
  // won below the last one, or on race 1: with 10 races and wins up to 4, it walks from 9 down to
  // 4.
  int raceNo = saved::RaceSelected.get() > 0 ? dragRaces.count() - 1 : 1;
  while (raceNo > 1 && !dragRaces.isWon(raceNo - 1)) --raceNo;
  SelectRaceType(raceNo);
}

void LevelLists::GoToSelectedRace() {
  // A second tap during the delay does not queue a second launch.
  if (!isInvoking(kLaunchRace)) invoke(kLaunchRace, kLaunchDelay);
}

void LevelLists::launchRace() {
  // Checked when the delay is over, since the player may have left the list or started a slide
  // meanwhile.
  if (menu->isOn(Panel::DragList) && !menu->isSliding()) modes->GoToTrafficModeSelection();
}

}  // namespace cc
