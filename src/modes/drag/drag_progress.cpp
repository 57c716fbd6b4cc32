/*
 * Turns the saved category and career level into an opponent for the race at hand, and writes
 * starts and wins back to the save and to analytics. Nothing is cached: category() and
 * careerLevel() read the save on each call, so a write changes what later calls answer. That is
 * why a win is handled in a fixed order, unlocks first and the career level last.
 */
#include "modes/drag/drag_progress.h"

#include "core/car/car_controller.h"
#include "core/saved_keys.h"
#include "platform/analytics/analytics.h"
#include "platform/scene/random.h"

namespace cc::drag {
namespace {

constexpr int kLevelThatOpensTiers = 3;
constexpr float kFullNos = 100;

struct Tier {
  const char* eventSuffix;
  const saved::Int& level;
};

// Empty for a career race and for an unknown category, which callers tell apart with category().
// The level is a reference, so adding to it in saveWin changes the saved counter itself.
std::optional<Tier> tier() {
  switch (category()) {
    case Category::Beginner: return Tier{"Beginer", saved::beginer};
    case Category::Expert: return Tier{"Expert", saved::expert};
    case Category::Pro: return Tier{"Pro", saved::pro};
    default: return {};
  }
}

Performance drawn(int leastTorque, int torqueLimit, int fromSpeed, int speedLimit) {
  return {float(Random::range(leastTorque, torqueLimit)), float(Random::range(fromSpeed, speedLimit))};
}

void saveCareerWin(int level, const WVB_CarControllerV3& winner) {
  saved::RaceWin(level).add(1);
  saved::RACESCOMPLETED.set(level);
  saved::RaceSelected.set(std::min(level + 1, kCareerRaces));  // after the last, "Next Race" races it again
  analytics::send("level_completeR", {{"level_index", level},
                                      {"Gear", winner.currentGear + 1},
                                      {"Speed", winner.speed},
                                      {"Nos", winner.NoS < kFullNos ? 1 : 0}});
}

// Winning career race 3 lifts RegulationUnlock from 0 to 1. The comparison below then sees 1
// against Career's 0 and returns, so no wait starts. A Beginner win at 1 does start one, while at
// 2 it returns and leaves the running wait alone.
void unlockAfterWin() {
  if (isTutorialRace()) {
    saved::tut.set(1);
    saved::nostut.set(saved::kNosHintDue);
  }
  if (careerLevel() == kLevelThatOpensTiers && saved::RegulationUnlock.get() == 0) saved::RegulationUnlock.set(1);
  if (saved::RegulationUnlock.get() != int(category())) return;
  // A win in the newest category starts the wait for the next one.
  if (category() == Category::Beginner) saved::beginerunlocktime.set(Date::now());
  if (category() == Category::Expert) saved::ExpertUnlockTime.set(Date::now());
}

}  // namespace

Category category() { return Category(saved::DragCat.get()); }

int careerLevel() { return saved::RaceSelected.within(1, kCareerRaces); }

bool isLongStrip() { return category() == Category::Expert || category() == Category::Pro; }

bool isTutorialRace() { return careerLevel() == 1 && saved::tut.get() == 0; }

// Career figures rise in a straight line: level 10 gives a torque of 4277.7 and a top speed of
// 136.6.
Performance drawOpponentPerformance() {
  if (isTutorialRace()) return {4500, 150};
  switch (category()) {
    case Category::Career: return {float(careerLevel()) * 77.77f + 3500, float(careerLevel()) * 3.66f + 100};
    case Category::Beginner: return drawn(3600, 4700, 140, 180);
    case Category::Expert: return drawn(4700, 5850, 180, 125);
    case Category::Pro: return drawn(5850, 7000, 125, 170);
  }
  return {};
}

int drawOpponentCar(int cars) {
  if (category() != Category::Career) return Random::range(0, cars);
  const int level = careerLevel();
  // The bands ignore the number of cars, so reordering the list of prefabs changes whom a level
  // meets.
  return level <= 15 ? Random::range(0, 5) : level <= 30 ? Random::range(5, 10) : Random::range(7, 11);
}

void countBeginnerStart() {
  if (category() != Category::Beginner || saved::RegulationUnlock.get() > 1) return;
  saved::dumy.add(1);
  if (saved::dumy.get() >= 2) saved::RegulationUnlock.set(2);
}

void reportStart() {
  if (const auto raced = tier()) {
    analytics::send(std::string("level_startR") + raced->eventSuffix, {{"level_index", raced->level.get()}});
  } else if (category() == Category::Career) {
    analytics::send("level_startR", {{"level_index", careerLevel()}});
  }
}

void saveWin(const WVB_CarControllerV3& winner) {
  // Must come before saveCareerWin, which moves RaceSelected on: after winning race 3,
  // careerLevel() would already say 4 and the tiers would stay shut.
  unlockAfterWin();
  if (const auto raced = tier()) {
    analytics::send(std::string("level_completeR") + raced->eventSuffix, {{"level_index", raced->level.get()}});
    raced->level.add(1);
  } else if (category() == Category::Career) {
    saveCareerWin(careerLevel(), winner);
  }
}

}  // namespace cc::drag
