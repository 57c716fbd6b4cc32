#pragma once

#include "core/game_mode.h"
#include "platform/store/store.h"

// Every entry of the saved state, named as it is stored. The entries of each car are in garage/car_save_keys.h.
namespace cc::saved {

using Int = SavedKey<int>;
using Float = SavedKey<float>;
using String = SavedKey<std::string>;
using Moment = SavedKey<DateTime>;

// A family of entries whose names hold a number: saved::Challenge(3).get().
struct Numbered {
  const char* pattern;

  Int operator()(int number) const;
};

// Start-up and settings.
inline constexpr Int SessionCount{"SessionCount"};  // launches so far
inline constexpr Int FirstTime{"FirstTime"};        // the welcome panel has been saved
inline constexpr Int Tutorial{"Tutorial"};          // 1 would start the driving tutorial
inline constexpr Int GarageCarSelect_Tutorial{"GarageCarSelect_Tutorial"};
inline constexpr Int ControllerType{"ControllerType"};            // 0 tilt, 1 buttons
inline constexpr Int AccType{"AccType"};                          // 0 automatic throttle, otherwise the gas pedal
inline constexpr Float DefaultFixedUpdate{"DefaultFixedUpdate"};  // the device tier's physics step
inline constexpr Float VOLUME{"VOLUME"};
inline constexpr Float MusicVolume{"MusicVolume"};
inline constexpr Int QUALITY{"QUALITY"};        // 0 low, 1 medium, 2 high
inline constexpr Int Difficulty{"Difficulty"};  // 0 low, 1 medium, 2 hard

// The next run.
inline constexpr Int GameMode{"GameMode"};                    // read it through savedGameMode()
inline constexpr Int SelectedModeIndex{"SelectedModeIndex"};  // 0 one-way, 1 two-way
inline constexpr Int SelectedEnv{"SelectedEnv"};
inline constexpr Int SELECTEDCAR{"SELECTEDCAR"};    // garage index
inline constexpr Int CurrentLevel{"CurrentLevel"};  // the loading screen's last target, or the challenge just won
inline constexpr Int analysismode{"analysismode"};

// Runs and their pick-ups.
inline constexpr Int ReviveCount{"ReviveCount"};          // offers made in this launch
inline constexpr Int HeliCutScene{"HeliCutScene"};        // the helicopter's intro has been passed
inline constexpr Int FireBoost{"FireBoost"};              // the fire wheel has been met
inline constexpr Int FirstTimrPickUp{"FirstTimrPickUp"};  // the first run's pick-up sequence is over
inline constexpr Int GhostEffect{"GhostEffect"};          // the ghost has been shown
inline constexpr Int ShieldEffect{"ShieldEffect"};        // the shield has been shown
inline constexpr Int EndlessSession{"EndlessSession"};
inline constexpr Int PickUpsOrder{"PickUpsOrder"};  // the next special pick-up of the rotation
inline constexpr Int SeasonHunt{"SeasonHunt"};
inline constexpr Int WordNo{"WordNo"};
inline constexpr Int last{"last"};                   // 1 while one letter of the word is left
inline constexpr String CurrentWord{"CurrentWord"};  // the letters still to collect
inline constexpr Int CardAvailable{"CardAvailable"};
inline constexpr Int GoldCoins{"GoldCoins"};  // picked over all runs
inline constexpr Int SilverCoins{"SilverCoins"};

// Challenges, fuel levels and crash levels.
inline constexpr Int ChallengeNumber{"ChallengeNumber"};
inline constexpr Int ChallengeModeUnlock{"ChallengeModeUnlock"};
inline constexpr Int fuelScene{"fuelScene"};
inline constexpr Int crashScene{"crashScene"};
inline constexpr Int fuelNumber{"fuelNumber"};
inline constexpr Int crashNumber{"crashNumber"};
inline constexpr Int DataChallenegeLevel{"DataChallenegeLevel"};
inline constexpr Int AWARDSCOMPLETED{"AWARDSCOMPLETED"};   // challenges won at least once
inline constexpr Numbered Challenge{"Challenge{}"};        // won
inline constexpr Numbered fuellevel{"fuellevel{}"};        // won
inline constexpr Numbered crashlevel{"crashlevel{}"};      // won
inline constexpr Numbered playerdeaths{"playerdeaths{}"};  // failures

// Drag races.
inline constexpr Int RaceSelected{"RaceSelected"};  // the career level to race
inline constexpr Int DragCat{"DragCat"};            // 0 career, 1 beginner, 2 expert, 3 pro
inline constexpr Int DataDragLevel{"DataDragLevel"};
inline constexpr Int beginer{"beginer"};  // the level reached in each category
inline constexpr Int expert{"expert"};
inline constexpr Int pro{"pro"};
inline constexpr Int RACESCOMPLETED{"RACESCOMPLETED"};      // the last career level won
inline constexpr Int RegulationUnlock{"RegulationUnlock"};  // categories open, 0..3
inline constexpr Moment beginerunlocktime{"beginerunlocktime"};
inline constexpr Moment ExpertUnlockTime{"ExpertUnlockTime"};
inline constexpr Int dumy{"dumy"};      // opens the expert category at 2
inline constexpr Int tut{"tut"};        // the tutorial race is over
inline constexpr Int nostut{"nostut"};  // the NOS hint: kNosHintDue to show, kNosHintDone done
inline constexpr int kNosHintDue = 1, kNosHintDone = 2;
inline constexpr Int PerfectShifts{"PerfectShifts"};
inline constexpr Numbered RaceWin{"Race{}Win"};
inline constexpr Numbered RaceTotal{"Race{}Total"};

// The player.
inline constexpr String PLAYERNAME{"PLAYERNAME"};
inline constexpr Int Currency{"Currency"};        // gold coins
inline constexpr Int AWARDPOINTS{"AWARDPOINTS"};  // silver coins
inline constexpr Int XP{"XP"};
inline constexpr Int PLAYERLEVEL{"PLAYERLEVEL"};
inline constexpr Int TotalScore{"TotalScore"};
inline constexpr Int TEMPSCORE{"TEMPSCORE"};  // half of the last run's score
inline constexpr Int DoubleCoin{"DoubleCoin"};
inline constexpr Int DoubleCheck{"DoubleCheck"};
inline constexpr Int DontAskAgain{"DontAskAgain"};                  // the rating prompt
inline constexpr Int Upgrades{"Upgrades"};                          // bought over all time
inline constexpr Int NewUnlockedGarageCar{"NewUnlockedGarageCar"};  // -1: none to announce
inline constexpr Numbered ENV{"ENV{}"};                             // kEnvOwned when owned; from 1
inline constexpr Numbered Awards{"Awards{}"};                       // claimed
inline constexpr Numbered RacesRewards{"RacesRewards{}"};           // claimed
inline constexpr int kEnvOwned = 1;

// The daily reward calendar.
inline constexpr Moment DailyBonus{"DailyBonus"};  // the last claim
inline constexpr Int BonusDay{"BonusDay"};
inline constexpr Int NoOfDayCounter{"NoOfDayCounter"};  // days claimed
inline constexpr Int DailyAwardNos{"DailyAwardNos"};
inline constexpr Int DailyAwardFuel{"DailyAwardFuel"};
inline constexpr Int DailyAwardFreeLives{"DailyAwardFreeLives"};
inline constexpr Int DailyAwardDoubleScore{"DailyAwardDoubleScore"};

// Daily goals.
inline constexpr Int currentdate{"currentdate"};                  // the goal day, 1..7
inline constexpr Int DailyGoalDay{"DailyGoalDay"};                // its day of the month
inline constexpr String DailyGoal{"DailyGoal"};                   // one character for the state of each goal
inline constexpr Int DailyGoalContinuity{"DailyGoalContinuity"};  // booster boxes claimed in a row
inline constexpr Int BoosterBoxClaimed{"BoosterBoxClaimed"};
inline constexpr Moment DailyGoalsDateTime{"DailyGoalsDateTime"};
inline constexpr Int Day1Distance{"Day1Distance"};
inline constexpr Int Day1Plays{"Day1Plays"};
inline constexpr Int Day1Wrecks{"Day1Wrecks"};
inline constexpr Int Day1Gold{"Day1Gold"};
inline constexpr Int Day1CloseCall{"Day1CloseCall"};
inline constexpr Int Day2Wrecks{"Day2Wrecks"};
inline constexpr Int Day2Plays{"Day2Plays"};
inline constexpr Int Day2CloseCall{"Day2CloseCall"};
inline constexpr Int Day3Distance{"Day3Distance"};
inline constexpr Int Day3Magnet{"Day3Magnet"};
inline constexpr Int Day3Timer{"Day3Timer"};
inline constexpr Int Day4Store{"Day4Store"};
inline constexpr Int Day4Nitro{"Day4Nitro"};
inline constexpr Int Day4Gold{"Day4Gold"};
inline constexpr Int Day5StuntWheel{"Day5StuntWheel"};
inline constexpr Int Day5Timer{"Day5Timer"};
inline constexpr Int Day5Silver{"Day5Silver"};
inline constexpr Int Day5Plays{"Day5Plays"};
inline constexpr Int Day5Gold{"Day5Gold"};
inline constexpr Int Day6Nitro{"Day6Nitro"};
inline constexpr Int Day6Upgrade{"Day6Upgrade"};
inline constexpr Int Day6Races{"Day6Races"};
inline constexpr Int Day7Timer{"Day7Timer"};
inline constexpr Int Day7Upgrade{"Day7Upgrade"};
inline constexpr Int Day7Plays{"Day7Plays"};
inline constexpr Int Day7Coin{"Day7Coin"};

// The magic box, and the vouchers from it (MB) and from the lucky-draw wheel (WF).
inline constexpr Int MagicBox{"MagicBox"};
inline constexpr Int MagicBox_Reward01{"MagicBox_Reward01"};
inline constexpr Int MagicBox_Reward02{"MagicBox_Reward02"};
inline constexpr Int MB_FreeDecals{"MB_FreeDecals"};
inline constexpr Int MB_FreeRims{"MB_FreeRims"};
inline constexpr Int MB_FreePaint{"MB_FreePaint"};
inline constexpr Int MB_FreeUpgrade{"MB_FreeUpgrade"};
inline constexpr Int WF_FreeRims{"WF_FreeRims"};
inline constexpr Int WF_FreeModification{"WF_FreeModification"};
inline constexpr Int WF_FreeEngineUpgrades{"WF_FreeEngineUpgrades"};
inline constexpr Int WF_FreeDecals{"WF_FreeDecals"};
inline constexpr Int WF_FreePaint{"WF_FreePaint"};

// Endless runs.
inline constexpr Int Endless_OneWay_Session_v1292{"Endless_OneWay_Session_v1292"};
inline constexpr Int Endless_TwoWay_Session_v1292{"Endless_TwoWay_Session_v1292"};
inline constexpr Int PlayTimesEndless{"PlayTimesEndless"};
inline constexpr Float DistanceCovered{"DistanceCovered"};  // kilometres

}  // namespace cc::saved
