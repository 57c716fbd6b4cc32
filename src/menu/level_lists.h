#pragma once

#include "menu/level_list.h"
#include "menu/mode_selection.h"
#include "modes/drag/drag_progress.h"

namespace cc {

inline constexpr int kDragLevels = drag::kCareerRaces;

// The five lists between the mode panel and a run.
class LevelLists : public MenuFeature {
 public:
  // The challenges, the fuel levels or the crash levels.
  struct ObjectiveList : LevelList {
    Ref<Text> nameTxt;
    Ref<Text> descTxt;
    int selected = 0;
  };

  // The drag races or the track races, which are opened by the same wins.
  struct RaceList : LevelList {
    Ref<Text> raceTxt;
    Ref<Text> racingTotalPlayed;
    Ref<Text> racingTotalWin;
    Ref<Text> racingTotalLost;
  };

  ObjectiveList challenges;
  ObjectiveList fuelLevels;
  ObjectiveList crashLevels;
  RaceList dragRaces;
  RaceList trackRaces;
  Ref<Text> careerRaceTxt;
  Ref<ModeSelection> modes;

  // `kind` is Challenges, Fuel or Crash.
  ObjectiveList& listOf(ModeButton kind);
  void openLevelsOf(ModeButton kind);
  void selectLevel(ModeButton kind, int level);
  void playSelectedLevel(ModeButton kind);

  void GoToRacingPanel();
  void NewRacing();
  void SelectRaceType(int raceNo);  // from 1
  void DragRaceNext();
  // Goes on with the career where it stands.
  void GoToSelectedRace();

 private:
  void Awake() override;
  void slideTo(const LevelList& list);
  void showObjective(ModeButton kind, int level);
  void openRaces(const RaceList& list, int current);
  void launchRace();
};

}  // namespace cc
