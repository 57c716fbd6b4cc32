/*
 * Plays challenge, fuel and crash levels in a launched game and checks how each is won, lost and
 * recorded. A level is chosen by writing its saved keys between loading the menu scene and loading
 * the run scene, so relaunch, menu, keys and run must follow in that order. The scripted autopilot
 * or held controls then drive, while the tests read live game objects and saved results. One test
 * reaches its level through the menus instead, and a parameterised sweep wins a list of levels on
 * two device sizes.
 */
#include <cstdlib>

#include "core/level_table.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "garage/car_table.h"
#include "modes/challenges.h"
#include "modes/crash_stats.h"
#include "modes/fuel_stats.h"
#include "modes/levels/level_kind.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"
#include "support/journey.h"

namespace cc {
namespace {

constexpr float kLongestLevel = 400;  // seconds
constexpr int kStarterCar = 0;
constexpr int kStarterLevels = 10;  // challenges that the first car must be able to win

// Memory sizes in megabytes that start() puts into the launch options. caseName compares memoryMb
// with kLowEnd alone, so a third device would also be named TopTier and its case names would
// clash.
struct Device {
  const char* name;
  int memoryMb, graphicsMb;
};

constexpr Device kTopTier{"top tier", 4096, 2048};
constexpr Device kLowEnd{"low end", 1024, 256};

struct Level {
  LevelKind kind;
  int number;

  // Challenge 10 still gets car 0; challenge 11, fuel 1 and crash 1 get the last car, kGarageCars
  // - 1.
  int car() const { return kind == LevelKind::Challenge && number <= kStarterLevels ? kStarterCar : kGarageCars - 1; }
};

std::string nameOf(const Level& level) {
  // Indexed by the enum's value, so the order here must match LevelKind. The result becomes part
  // of a test name and may hold only letters, digits and underscores, as in Fuel5.
  const char* kinds[] = {"Challenge", "Fuel", "Crash"};
  return fmt::format("{}{}", kinds[int(level.kind)], level.number);
}

// Sets the level up as the level lists would, and plays it to its end.
class LevelRun : public Journey {
 protected:
  void playToTheEnd(const Level& level, const Device& device, std::string_view manner) {
    start(level, device);
    run(fmt::format("autopilot {}", manner));
    // The condition can be polled before the run scene has made its player, so the pointer is
    // checked ahead of the flag. Game over comes for a win and a loss alike; callers must check
    // which it was.
    driver().runUntil([] { return QJ_PlayerHandler::instance && QJ_PlayerHandler::instance->gameOver; },
                      "the end of the level", kLongestLevel);
  }

  void start(const Level& level, const Device& device) {
    // With a seed in the environment a run can be repeated. Text that does not begin with a number
    // makes std::stoull throw.
    if (const char* seed = std::getenv("CLOSECALL_LEVEL_SEED")) options.seed = std::stoull(seed);
    options.launch.device.systemMemoryMb = device.memoryMb;
    options.launch.device.graphicsMemoryMb = device.graphicsMb;
    relaunch();
    run("load 1");
    saved::GameMode.set(int(GameMode::Challenge));
    // Both flags are written every time, false included, because saved keys outlive a relaunch and
    // a fuel level may follow a challenge in one test.
    saved::fuelScene.set(level.kind == LevelKind::Fuel);
    saved::crashScene.set(level.kind == LevelKind::Crash);
    // A handle to one of three keys, so the set below writes to the key of the chosen kind.
    const saved::Int number = level.kind == LevelKind::Fuel    ? saved::fuelNumber
                              : level.kind == LevelKind::Crash ? saved::crashNumber
                                                               : saved::ChallengeNumber;
    number.set(level.number);
    // Challenges on a two-way road store 1, as challenge 6 does; one-way challenges, fuel and
    // crash levels store 0.
    saved::SelectedModeIndex.set(level.kind == LevelKind::Challenge && isTwoWayChallenge(level.number));
    saved::SELECTEDCAR.set(level.car());
    run("load 3");
  }
};

TEST_F(LevelRun, AChallengeFromItsListIsWonAndTheNextOneFollows) {
  const auto tap = [&](std::string_view control) { run(fmt::format("until visible {0} 20; tap {0}", control)); };
  for (const char* control :
       {"welcome.save", "main.play", "mode.challenges", "mode.continue", "level.1", "level.next", "garage.select"}) {
    tap(control);
  }
  run("until visible run.brake 30; autopilot win");
  // No null check is needed here, since the brake button on screen shows that the run has its
  // player.
  driver().runUntil([] { return QJ_PlayerHandler::instance->gameOver; }, "the win", kLongestLevel);
  EXPECT_EQ(saved::Challenge(1).get(), 1);
  EXPECT_EQ(saved::AWARDSCOMPLETED.get(), 1);
  run("until visible results.again 30");
  EXPECT_TRUE(shows("V I C T O R Y"));

  const int scene = run("state")["scene"];
  tap("results.again");
  EXPECT_TRUE(shows("Level 2")) << "the next level is announced before the scene reloads";
  // The next level reloads the same scene number, so the wait comes first; without it the
  // condition could match the scene that is about to go.
  run(fmt::format("wait 4; until scene {}", scene));
  EXPECT_EQ(saved::ChallengeNumber.get(), 2);
  run("wait 1");
  EXPECT_TRUE(shows("CHALLENGE 2"));
}

TEST_F(LevelRun, ACrashOrAnEmptyTankFailsTheLevelAndTheMenuIsAWayOut) {
  playToTheEnd({LevelKind::Challenge, 30}, kTopTier, "crash");
  run("until visible results.menu 30");
  EXPECT_TRUE(shows("F A I L E D"));
  EXPECT_TRUE(shows(Mode_Challenges::kCrashedReason));
  EXPECT_EQ(saved::playerdeaths(30).get(), 2) << "the failure and the results both count it";
  EXPECT_EQ(saved::Challenge(30).get(), 0);

  playToTheEnd({LevelKind::Fuel, 5}, kTopTier, "avoid");
  run("until visible results.menu 30");
  EXPECT_TRUE(shows(Mode_Challenges::kOutOfFuelReason));
  run("tap results.menu; until visible welcome.save 30");
  EXPECT_EQ(saved::fuellevel(5).get(), 0);
}

TEST_F(LevelRun, TheTankHoldsWhileTheGameIsPaused) {
  start({LevelKind::Fuel, 1}, kTopTier);
  run("until visible run.pause 30; wait 2");
  // Read live through this reference, which holds only while the scene is not loaded again.
  const FuelStats& tank = *FuelStats::instance;
  EXPECT_LT(tank.fuelValue, FuelStats::kFullTank);
  // The short wait lets the pause take hold before the level is sampled; after that even the
  // smallest change fails the exact comparison.
  run("tap run.pause; wait 0.1");
  const float before = tank.fuelValue;
  run("wait 3");
  EXPECT_EQ(tank.fuelValue, before);
  AdsManager::setGamePaused(false);  // as the resume button does first
  run("wait 1");
  EXPECT_EQ(tank.fuelValue, before) << "the menu is still open";
  run("tap pause.resume; wait 1");
  EXPECT_LT(tank.fuelValue, before);
}

TEST_F(LevelRun, SlowingStopsTheSpeedClockAndBrakingStartsTheDistanceAgain) {
  // Looked up at each call, because the lambda is made before start() has loaded the scene.
  const auto clock = [] { return findComponent<Mode_Challenges>()->timer; };
  start({LevelKind::Challenge, 4}, kTopTier);
  run("autopilot win");
  driver().runUntil([&] { return clock() > 5; }, "time at speed");
  run("autopilot off; press run.brake; wait 1.5");
  const float held = clock();
  run("wait 1");
  EXPECT_EQ(clock(), held);
  // A finished level would hold its clock too, so the low value shows that it was the slowing that
  // stopped it.
  EXPECT_LT(held, 20) << "the level is still open";

  start({LevelKind::Challenge, 7}, kTopTier);
  run("autopilot win");
  driver().runUntil([] { return QJ_PlayerHandler::instance->distance > 0.5f; }, "some distance");
  run("autopilot off; press run.brake; wait 0.1");
  // From over 0.5 to under 0.1 within a tenth of a second: the distance is dropped at once, not
  // run down.
  EXPECT_LT(QJ_PlayerHandler::instance->distance, 0.1f);
  EXPECT_FALSE(Mode_Challenges::complete);
}

TEST_F(LevelRun, TheStretchOnTheLeftShowsAndStartsAgainOnTheRight) {
  start({LevelKind::Challenge, 6}, kTopTier);
  run("until visible run.brake 30");
  EXPECT_FALSE(findComponent<Mode_Challenges>()->stretchLabel->object()->activeInHierarchy()) << "it keeps no stretch";

  start({LevelKind::Challenge, 17}, kTopTier);
  const Text& stretch = *findComponent<Mode_Challenges>()->stretchLabel;
  run("until visible run.brake 30");
  EXPECT_TRUE(stretch.object()->activeInHierarchy());
  run("autopilot win");
  driver().runUntil([&] { return stretch.text.starts_with("0.3"); }, "a stretch on the left");
  EXPECT_EQ(stretch.text, "0.3/2 km");

  run("autopilot off; press run.right");
  // The left side of the road has negative x, so reaching zero ends the stretch; the wait after it
  // gives the label time to follow.
  driver().runUntil([] { return QJ_PlayerHandler::instance->object()->position().x >= 0; }, "the right side");
  run("release run.right; wait 0.1");
  EXPECT_EQ(stretch.text, "0.0/2 km");
  EXPECT_FALSE(Mode_Challenges::complete);
}

TEST_F(LevelRun, ACrashLevelCountsOnlyItsTargetsAndEndsTwoSecondsAfterTheLast) {
  using Kind = CrashStats::CarType;
  start({LevelKind::Crash, 2}, kTopTier);  // two taxis and an ambulance
  run("until visible run.brake 30");
  CrashStats& stats = *CrashStats::instance;
  // Hits are reported directly, without driving. The taxi count goes 1, 2 and stays at its target
  // of 2 on the third, while the fire engine is no target here and stays at 0.
  for (const Kind kind : {Kind::Taxi, Kind::Firebrigade, Kind::NoCrash, Kind::Taxi, Kind::Taxi})
    stats.UpdateStats(kind);
  EXPECT_EQ(stats.taxiCrashCount, 2);
  EXPECT_EQ(stats.fireCrashCount, 0);
  // The ambulance takes the first row although a taxi was hit first, so rows do not follow the
  // order of the hits.
  EXPECT_EQ(stats.title[0]->text + stats.totalCount[0]->text, "Ambulance0/1");
  EXPECT_EQ(stats.title[1]->text + stats.totalCount[1]->text, "Taxi 2/2");
  EXPECT_EQ(stats.title[2]->text, "");
  EXPECT_FALSE(stats.title[2]->object()->activeInHierarchy()) << "an empty row shows no chip";
  EXPECT_TRUE(shows("Taxi Destroyed"));

  stats.UpdateStats(Kind::Ambulance);
  // The two checks, 1.9 and 2.1 seconds after the last target, close in on the two-second delay
  // from both sides.
  run("wait 1.9");
  EXPECT_FALSE(Mode_Challenges::complete);
  run("wait 0.2");
  EXPECT_TRUE(Mode_Challenges::complete);
  EXPECT_EQ(saved::crashlevel(2).get(), 1);
}

class LevelSweep : public LevelRun, public testing::WithParamInterface<std::tuple<Level, Device>> {};

TEST_P(LevelSweep, TheAutopilotWinsIt) {
  const auto& [level, device] = GetParam();
  playToTheEnd(level, device, "win");
  // The saved reason is printed on failure, which tells a crash from an empty tank.
  EXPECT_TRUE(Mode_Challenges::complete) << *Mode_Challenges::Reason;
}

std::vector<Level> sweptLevels() {
  // Only the variable's presence counts, not its value. Without it five levels on two devices make
  // ten cases; with it every level of the three kinds is played on both.
  if (!std::getenv("CLOSECALL_ALL_LEVELS")) {
    return {{LevelKind::Challenge, 1},
            {LevelKind::Challenge, 6},
            {LevelKind::Challenge, 28},
            {LevelKind::Fuel, 5},
            {LevelKind::Crash, 5}};
  }
  std::vector<Level> levels;
  for (int n = 1; n <= kChallengeLevels; ++n) levels.push_back({LevelKind::Challenge, n});
  for (int n = 1; n <= kFuelLevels; ++n) levels.push_back({LevelKind::Fuel, n});
  for (int n = 1; n <= kCrashLevels; ++n) levels.push_back({LevelKind::Crash, n});
  return levels;
}

// Joins level and device, as in Challenge1LowEnd. The test library needs each name to be unique
// within the suite.
std::string caseName(const testing::TestParamInfo<std::tuple<Level, Device>>& info) {
  const Device& device = std::get<Device>(info.param);
  return nameOf(std::get<Level>(info.param)) + (device.memoryMb == kLowEnd.memoryMb ? "LowEnd" : "TopTier");
}

INSTANTIATE_TEST_SUITE_P(, LevelSweep,
                         testing::Combine(testing::ValuesIn(sweptLevels()), testing::Values(kTopTier, kLowEnd)),
                         caseName);

}  // namespace
}  // namespace cc
