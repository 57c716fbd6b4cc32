/*
 * Fills the saved state in two ways. The start-up function writes only entries that are absent, so
 * it can run again without touching progress. The new-player function mostly overwrites, but it
 * adds the gold and silver to the balance, so each call pays them again.
 */
#include "menu/first_values.h"

#include "core/car/car_settings.h"
#include "core/saved_keys.h"
#include "garage/car_save_keys.h"
#include "garage/car_table.h"
#include "menu/menu_table.h"
#include "platform/scene/time.h"

namespace cc {
namespace {

void writeFirstCounters() {
  using namespace saved;
  for (const Int& counter : {NoOfDayCounter,      DailyAwardNos,         DailyAwardFuel,
                             DailyAwardFreeLives, DailyAwardDoubleScore, SelectedEnv,
                             PickUpsOrder,        FirstTimrPickUp,       FireBoost,
                             GhostEffect,         ShieldEffect,          SeasonHunt,
                             DailyGoalContinuity, BoosterBoxClaimed,     GarageCarSelect_Tutorial,
                             HeliCutScene,        ReviveCount,           MagicBox,
                             MagicBox_Reward01,   MagicBox_Reward02,     MB_FreeDecals,
                             MB_FreeRims,         MB_FreePaint,          MB_FreeUpgrade,
                             WF_FreeRims,         WF_FreeModification,   WF_FreeEngineUpgrades,
                             WF_FreeDecals,       WF_FreePaint}) {
    counter.setIfAbsent(0);
  }
  EndlessSession.setIfAbsent(1);
  currentdate.setIfAbsent(1);
  NewUnlockedGarageCar.setIfAbsent(-1);
  // Words count from 1, so a stored 0 is replaced as well as a missing entry.
  if (WordNo.get() == 0) WordNo.set(1);
}

// A lock entry holds 1 while the item is locked and 0 once it is free. Rim 1 and decal 1 start
// free, and decal slot 0 gets no entry. Paints count from 0, and the free one is the car's default
// paint from the car table.
void writeFirstLocks(int carIndex) {
  const CarSaveKeys car(carIndex);
  const int ownPaint = carTable().cars[carIndex].defaultPaint;
  for (int rim = 1; rim <= kRims; ++rim) car.rimLocked(rim).setIfAbsent(rim != 1);
  for (int decal = 1; decal < kDecalSlots; ++decal) car.decalLocked(decal).setIfAbsent(decal != 1);
  for (int paint = 0; paint < kPaints; ++paint) car.paintLocked(paint).setIfAbsent(paint != ownPaint);
}

// An empty name counts as blank too, since the search then finds nothing.
bool isBlank(const std::string& name) { return name.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void SettingStartUpPlayerPrefsForGame() {
  writeFirstCounters();
  saved::DefaultFixedUpdate.setIfAbsent(Time::fixedStep());
  saved::DailyGoal.setIfAbsent("0000");
  saved::CurrentWord.setIfAbsent("");
  saved::DailyGoalsDateTime.setIfAbsent(Date::now());
  for (int car = 0; car < kGarageCars; ++car) writeFirstLocks(car);
}

void SetPlayerPrefsForGame(const std::string& playerName) {
  saved::Difficulty.set(0);
  saved::VOLUME.set(1);
  saved::MusicVolume.set(1);
  saved::AccType.set(0);
  saved::ControllerType.setIfAbsent(1);
  // Read back rather than assumed to be 1, because an earlier choice of controller survives the
  // line above. A 0 stands for steering by accelerometer.
  WVB_Settings::Instance().useAccelerometerForSteering = saved::ControllerType.get() == 0;

  saved::FirstTime.set(1);
  saved::Currency.add(menuTable().freeGoldAmount);
  saved::AWARDPOINTS.add(menuTable().freeSilverAmount);
  saved::PLAYERLEVEL.set(1);
  saved::AWARDSCOMPLETED.set(0);
  saved::BonusDay.set(0);
  CarSaveKeys(0).owned().set(1);
  saved::Challenge(0).set(1);
  // Environments are numbered from 1, so 1, 5 and 6 start owned, while 2, 3 and 4 do not.
  for (int environment = 1; const int owned : {1, 0, 0, 0, 1, 1}) saved::ENV(environment++).set(owned);
  saved::ChallengeModeUnlock.set(0);
  saved::DailyBonus.set(Date::now());
  saved::PLAYERNAME.set(isBlank(playerName) || playerName == "Enter your name here" ? "Local User" : playerName);
}

}  // namespace cc
