#include "core/car/car_controller.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "garage/car_save_keys.h"
#include "garage/car_table.h"
#include "modes/drag/drag_progress.h"
#include "modes/drag/needle_collider.h"
#include "modes/drag_race.h"
#include "modes/finish_line.h"
#include "platform/ui/inspection.h"
#include "platform/ui/text.h"
#include "support/journey.h"

namespace cc {
namespace {

using drag::Category;

constexpr int kStarter = 0;
constexpr int kBest = kGarageCars - 1;
constexpr int kTopUpgrade = 3;
constexpr float kHeldTime = 0.05f;  // below this a hint holds the race

struct Entry {
  int level = 5;
  int car = kStarter;
  int upgrade = 1;
  Category category = Category::Career;
};

class DragRacing : public Journey {
 protected:
  // A race with the lessons behind the player, straight from the menu's scene.
  void start(Entry entry) {
    run("load 1");
    saved::GameMode.set(int(GameMode::Drag));
    saved::DragCat.set(int(entry.category));
    saved::RaceSelected.set(entry.level);
    saved::tut.set(1);
    saved::nostut.set(2);
    saved::SELECTEDCAR.set(entry.car);
    for (int track = 0; track < 4; ++track) CarSaveKeys(entry.car).level(track).set(entry.upgrade);
    run("load 3; until visible run.pause 30");
  }

  // Drives in that manner, and calls `watcher` in every frame.
  void drive(std::string_view manner) {
    if (autopilot_) driver().pilot = autopilot_;  // so that the command retunes it, and it lifts its own fingers
    run(fmt::format("autopilot {}", manner));
    autopilot_ = driver().pilot;
    driver().pilot = [this] {
      autopilot_();
      if (watcher && QJ_PlayerHandler::instance) watcher();
    };
  }

  void untilRacing() { run("until visible run.gearup 40"); }
  void untilResults(float seconds = 60) { run(fmt::format("until visible results.again {}", seconds)); }

  DragRace& race() const { return *findComponent<DragRace>(); }
  WVB_CarControllerV3& car() const { return *QJ_PlayerHandler::instance->carController; }
  const QJ_PlayerHandler& player() const { return *QJ_PlayerHandler::instance; }
  std::string hint() const { return race().tutText->object()->activeInHierarchy() ? race().tutText->text : ""; }

  static std::string labelOf(std::string_view control) {
    for (const auto& shown : inspection::controls()) {
      if (shown.name == control) return shown.label;
    }
    return "(not shown)";
  }

  std::function<void()> watcher;

 private:
  std::function<void()> autopilot_;
};

TEST_F(DragRacing, TheFirstRaceTeachesShiftingTheSecondNosAndTheWinsAreSaved) {
  run("until visible welcome.save; tap welcome.save");
  for (const char* control : {"main.play", "mode.drag", "mode.continue", "level.1", "garage.select"}) {
    run(fmt::format("until visible {0} 20; tap {0}", control));
  }
  run("until visible run.pause 30");
  ASSERT_TRUE(race().isTutorial);
  std::set<std::string> heldBy;  // the hints, as far as they were typed when the autopilot obeyed
  watcher = [&] {
    if (Time::timeScale() < kHeldTime && !hint().empty()) heldBy.insert(hint());
  };
  const int wins = saved::RaceWin(1).get();
  drive("win");
  untilResults();
  EXPECT_TRUE(FinishLine::win);
  ASSERT_FALSE(heldBy.empty());
  for (const std::string& words : heldBy) EXPECT_TRUE(std::string_view("Shift gear now").starts_with(words)) << words;
  EXPECT_EQ(player().perfectStart, 1);
  EXPECT_EQ(saved::PerfectShifts.get(), player().perfectShift);
  EXPECT_EQ(saved::RaceWin(1).get(), wins + 1);
  EXPECT_EQ(saved::RACESCOMPLETED.get(), 1);
  EXPECT_EQ(saved::RaceSelected.get(), 2);
  EXPECT_EQ(saved::tut.get(), 1);
  EXPECT_EQ(saved::nostut.get(), 1);
  EXPECT_TRUE(shows("You Won"));
  EXPECT_EQ(labelOf("results.again"), "Next Race");

  run("tap results.again; until scene 2; until visible run.pause 30; wait 1");
  EXPECT_TRUE(shows("RACE 2"));
  EXPECT_FALSE(race().isTutorial);
  heldBy.clear();
  drive("win");
  untilResults();
  EXPECT_TRUE(FinishLine::win);
  ASSERT_FALSE(heldBy.empty());
  for (const std::string& words : heldBy) EXPECT_TRUE(std::string_view("Press nos").starts_with(words)) << words;
  EXPECT_EQ(saved::nostut.get(), 2);
  EXPECT_EQ(saved::RaceSelected.get(), 3);
  EXPECT_EQ(sent("level_startR"), (std::vector<Json>{{{"level_index", 1}}, {{"level_index", 2}}}));
  const Json won = sent("level_completeR").back();
  EXPECT_EQ(won["level_index"], 2);
  EXPECT_EQ(won["Gear"], car().totalGears);
  EXPECT_GT(won["Speed"], 100);
}

// The quickest car on the short strip and the slowest on the long one bound the length of a race. Only seasoned
// opponents use their NOS.
TEST_F(DragRacing, RacesLastFifteenToFortyFiveSecondsAndTheLastOneNeedsTheBestCar) {
  const struct {
    Entry entry;
    std::optional<bool> won;  // unset where the opponent is drawn at random
  } kRaces[] = {
      {{.level = 40, .car = kBest, .upgrade = kTopUpgrade}, true},
      {{.level = 40}, false},
      {{.level = 1, .car = kBest, .upgrade = kTopUpgrade, .category = Category::Beginner}, true},
      {{.category = Category::Pro}, {}},
      {{.category = Category::Expert}, {}},
      {{.car = kBest, .upgrade = kTopUpgrade, .category = Category::Pro}, true},
  };
  for (const auto& [entry, won] : kRaces) {
    SCOPED_TRACE(fmt::format("race {} of category {} in car {}", entry.level, int(entry.category), entry.car));
    start(entry);
    bool rivalBoosted = false;
    watcher = [&] { rivalBoosted = rivalBoosted || (race().enemCar && race().enemCar->boostInput > 1); };
    drive("win");
    untilResults();
    watcher = {};  // it watches this race's flag, which the next turn of the loop leaves behind
    EXPECT_EQ(rivalBoosted, entry.level > 10 || drag::isLongStrip());
    if (FinishLine::win && entry.category == Category::Career) {
      EXPECT_EQ(saved::RaceSelected.get(), std::min(entry.level + 1, drag::kCareerRaces));
    }
    if (won) {
      EXPECT_EQ(FinishLine::win, *won);
    }
    EXPECT_GE(race().raceSeconds, 15);
    EXPECT_LE(race().raceSeconds, 45);
  }
}

// A driver who shifts as the needle enters the green grades every shift perfect, so no gear of any car levels off
// below it.
TEST_F(DragRacing, EveryCarReachesTheGreenInEveryGear) {
  for (int garageIndex = 0; garageIndex < kGarageCars; ++garageIndex) {
    for (const int upgrade : {1, kTopUpgrade}) {
      SCOPED_TRACE(fmt::format("car {} at upgrade {}", garageIndex, upgrade));
      start({.car = garageIndex, .upgrade = upgrade});
      drive("win");
      driver().runUntil([&] { return car().inTopGear(); }, "the top gear");
      EXPECT_EQ(player().perfectShift, car().totalGears - 1);
    }
  }
}

// A low-end phone steps its physics at 0.032 s, and 27 frames a second.
TEST_F(DragRacing, TheLowestDeviceTierRacesAlike) {
  options.launch.device.systemMemoryMb = 1024;
  options.launch.device.graphicsMemoryMb = 256;
  relaunch();
  for (const Entry& entry : {Entry{.level = 40, .car = kBest, .upgrade = kTopUpgrade}, Entry{.level = 3}}) {
    SCOPED_TRACE(entry.level);
    start(entry);
    ASSERT_EQ(Time::fixedStep(), 0.032f);
    drive("win");
    untilResults();
    EXPECT_TRUE(FinishLine::win);
    EXPECT_EQ(player().perfectShift, car().totalGears - 1);
    EXPECT_GE(race().raceSeconds, 15);
  }
}

TEST_F(DragRacing, ADriverWhoNeverShiftsLoses) {
  start({.level = 1});
  bool hinted = false;
  // Looks away from the hint, which would hold the race until the shift.
  watcher = [&] {
    if (Time::timeScale() >= kHeldTime) return;
    hinted = true;
    Time::setTimeScale(1);
  };
  drive("win");
  untilRacing();
  drive("off");
  untilResults(200);
  EXPECT_TRUE(hinted);
  EXPECT_FALSE(FinishLine::win);
  EXPECT_EQ(car().currentGear, 0);
  EXPECT_TRUE(shows("You Lose"));
  EXPECT_EQ(labelOf("results.again"), "Play Again");
}

// The pedal sets the revolutions on the line, and the needle's zone at the green light grades the start.
TEST_F(DragRacing, TheStartIsTimedWithThePedal) {
  const struct {
    const char* burnout;
    const char* grade;
  } kStarts[] = {
      {"press run.gas", "OVER RPM"},
      {"press run.gas; wait 0.3; release run.gas", "SLOW START"},
      {"", "PERFECT START"},  // the autopilot's, and the last
  };
  for (const auto& [burnout, grade] : kStarts) {
    SCOPED_TRACE(burnout);
    start({});
    drive(*burnout ? "off" : "win");
    run(fmt::format("until visible run.gas; {}", burnout));
    untilRacing();
    driver().lift("run.gas");
    EXPECT_EQ(race().NC->remark->text, grade);
  }

  // A perfect start fills the NOS, whose button comes when the car has settled.
  run("wait 0.5");
  EXPECT_EQ(car().NoS, 100);
  EXPECT_FALSE(canTap("run.nos"));
  run("wait 2.6");
  EXPECT_TRUE(canTap("run.nos"));
}

// The first lesson can come in the very frame that shows the gear button, before anything has laid it out.
TEST_F(DragRacing, TheShiftHintPointsAtTheGearButtonFromItsFirstFrame) {
  run("load 1");
  saved::GameMode.set(int(GameMode::Drag));
  saved::RaceSelected.set(1);
  run("load 3; until visible run.pause 30; wait 0.5");
  ASSERT_TRUE(race().isTutorial);
  ASSERT_FALSE(race().GearButtons->activeSelf());
  race().SerRaceStart(DragRace::kRacing);
  race().GearButtons->setActive(true);
  race().ChangeGearTutorial();
  run("wait 0.1");
  const vec3 toButton = race().GearButtons->precisePosition() - race().hand->precisePosition();
  EXPECT_NEAR(toButton.x, 105, 1);
  EXPECT_NEAR(toButton.y, 0, 1);
}

// A missed shift brings the hint beside the gear button 2 s later, without holding the race, but not in top gear.
TEST_F(DragRacing, ShiftGearNowNeverShowsInTopGear) {
  start({});
  drive("win");
  driver().runUntil([&] { return car().currentGear == 2 && !car().changingGear; }, "the third gear");
  drive("off");
  driver().runUntil([&] { return hint() == "Shift gear now"; }, "the hint", 10);
  EXPECT_EQ(Time::timeScale(), 1);
  run("wait 0.5; tap run.gearup; wait 0.2");
  EXPECT_EQ(hint(), "");

  float overRevving = 0;
  watcher = [&] {
    if (!car().inTopGear()) return;
    const bool over = race().NC->CollisionStatus == needleCollider::kAfterLate && car().engineRPM > 6500;
    overRevving = over ? overRevving + Time::deltaTime() : 0;
    EXPECT_EQ(hint(), "");
    EXPECT_EQ(race().NC->remark->text.find("SHIFT NOW"), std::string::npos);
  };
  drive("win");
  driver().runUntil([&] { return car().inTopGear(); }, "the top gear");
  drive("off");
  driver().runUntil([&] { return overRevving > 3 || FinishLine::end; }, "the red line");
  EXPECT_GT(overRevving, 3);
}

// A finger held on the gear button below the green waits, and shifts as the needle enters it.
TEST_F(DragRacing, AHeldGearButtonShiftsAsTheNeedleEntersTheGreen) {
  start({});
  drive("win");
  untilRacing();
  drive("off");
  run("wait 1; press run.gearup");
  ASSERT_LT(race().NC->CollisionStatus, needleCollider::kGreen);
  run("wait 0.3");
  EXPECT_EQ(car().currentGear, 0);
  driver().runUntil([&] { return car().currentGear == 1; }, "the second gear");
  EXPECT_EQ(player().perfectShift, 1);
  EXPECT_EQ(player().goodShift, 0);
}

TEST_F(DragRacing, AWinIsSavedAndALossIsNot) {
  saved::RACESCOMPLETED.set(12);
  start({.level = 3, .car = kBest, .upgrade = kTopUpgrade});
  saved::RegulationUnlock.set(0);
  drive("win");
  untilResults();
  EXPECT_EQ(saved::RACESCOMPLETED.get(), 3);
  EXPECT_EQ(saved::RaceSelected.get(), 4);
  EXPECT_EQ(saved::RegulationUnlock.get(), 1);
  EXPECT_EQ(sent("level_completeR").back()["level_index"], 3);

  // The first beginner win starts the wait for the expert races.
  saved::beginer.set(6);
  start({.car = kBest, .upgrade = kTopUpgrade, .category = Category::Beginner});
  drive("win");
  untilResults();
  EXPECT_EQ(saved::beginer.get(), 7);
  EXPECT_TRUE(saved::beginerunlocktime.exists());
  EXPECT_EQ(sent("level_completeRBeginer"), std::vector<Json>{Json({{"level_index", 6}})});
  EXPECT_EQ(saved::RegulationUnlock.get(), 1);
  start({.category = Category::Beginner});  // the second beginner race opens the expert ones at once
  EXPECT_EQ(saved::RegulationUnlock.get(), 2);

  start({.level = 40});
  const auto progress = [] {
    return std::vector{
        saved::RACESCOMPLETED.get(), saved::RaceSelected.get(), saved::RaceWin(40).get(), saved::RegulationUnlock.get(),
        saved::beginer.get(),        saved::tut.get(),          saved::nostut.get()};
  };
  const auto before = progress();
  drive("win");
  untilResults();
  EXPECT_FALSE(FinishLine::win);
  EXPECT_EQ(progress(), before);
}

}  // namespace
}  // namespace cc
