/*
 * Plays the game at length with random or scripted input and checks that it neither breaks, sticks
 * nor grows. The shared fixture seeds the game and its own dice together, starts random runs,
 * watches for dead screens and finds the way back to the menu. The monkey tests press at random,
 * the scrambled-save tests relaunch on damaged values, and the long tests compare object counts,
 * memory and whole game states. The soakSize calls choose between brief and full lengths.
 */
#include "soak/soak.h"

#include <map>
#include <random>
#include <set>

#include "core/saved_keys.h"
#include "platform/scene/scenes.h"
#include "platform/store/saved_state.h"
#include "platform/ui/inspection.h"
#include "soak/resident_memory.h"
#include "support/journey.h"

namespace cc {
namespace {

constexpr float kLongestDeadScreen = 25;  // seconds
constexpr float kLongestSlowMotion = 25;
constexpr int kModes[] = {1, 2, 6, 7, 8};
// What an endless run may still gain in its second half, in megabytes, as its heap settles; a leak of 200 bytes a
// physics step would add 18.
constexpr long kMostSecondHalfGrowthMb = 16;
// The address checker's allocator holds freed memory back and keeps all it has taken, so only an ordinary build's
// resident memory is the game's own.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kResidentMemoryIsTheGames = false;
#else
constexpr bool kResidentMemoryIsTheGames = true;
#endif

std::vector<std::string> reachableControls() {
  std::vector<std::string> names;
  for (const auto& control : inspection::controls()) {
    // Leaving quit.yes out means that a screen offering nothing else counts as dead, and that
    // expectAWayHome does not press it from this list.
    if (control.reachable && control.name != "quit.yes") names.push_back(control.name);
  }
  return names;
}

class Soak : public Journey, public testing::WithParamInterface<int> {
 protected:
  void launchWithSeed(int seed) {
    // The seed must be in the options before the relaunch, since the new game starts from them;
    // the dice then restart from the same seed.
    options.seed = seed;
    relaunch();
    dice.seed(seed);
  }

  int roll(int sides) { return int(dice() % unsigned(sides)); }

  void startAnyRun() {
    const int mode = kModes[roll(std::size(kModes))];
    // Mode 8 goes with scene 7; the other modes take one of scenes 3 to 6.
    run(fmt::format("set int GameMode {}; load {}", mode, mode == 8 ? 7 : 3 + roll(4)));
  }

  // Fails when nothing can be pressed, or the car can be steered in slow motion, for longer than any sequence lasts.
  void watchForStuckScreens() {
    // The captured times live on between calls and move forward while all is well. If a control
    // was last reachable at 100 seconds, the first check after 125 throws. Only every twentieth
    // call looks, which spares the cost of listing the controls each time.
    driver().pilot = [this, alive = driver().secondsRun(), fullSpeed = driver().secondsRun(), frame = 0]() mutable {
      if (++frame % 20 != 0) return;
      const double now = driver().secondsRun();
      if (!reachableControls().empty()) alive = now;
      // Slow motion counts only while the brake can be tapped; a slowed screen without it resets
      // the clock.
      if (Time::timeScale() == 1 || !canTap("run.brake")) fullSpeed = now;
      if (now - alive > kLongestDeadScreen) throw playtest::Failure("nothing can be pressed");
      if (now - fullSpeed > kLongestSlowMotion) throw playtest::Failure("the slow motion never ends");
    };
  }

  // From wherever the game is, as a player who wants out would.
  void expectAWayHome() {
    const char* exits[] = {"ad.close",     "welcome.save", "quit.no",  "pause.menu",
                           "results.menu", "pit.continue", "run.pause"};
    // Each attempt ends with a one-second wait, so the game has about 150 seconds to reach the
    // menu.
    for (int attempt = 0; attempt < 150 && !canTap("main.play"); ++attempt) {
      // The order of the list is the priority: the first exit that can be tapped wins.
      const auto exit = std::ranges::find_if(exits, [&](const char* name) { return canTap(name); });
      const auto others = reachableControls();
      if (exit != std::end(exits)) {
        driver().tap(*exit);
      } else if (attempt % 3 == 2 && !others.empty() && canTap(others.back())) {
        driver().tap(others.back());
      } else {
        run("key back");
      }
      run("wait 1");
    }
    EXPECT_TRUE(canTap("main.play")) << "stuck at " << run("ui").dump();
  }

  std::mt19937 dice;
};

class MonkeySoak : public Soak {};

TEST_P(MonkeySoak, BreaksNothing) {
  launchWithSeed(GetParam());
  run("until visible welcome.save; tap welcome.save");
  // Even seeds start with money and experience, odd ones with what a new player has.
  if (GetParam() % 2 == 0) run("set int Currency 20000; set int AWARDPOINTS 300; set int MagicBox 10; set int XP 4500");
  watchForStuckScreens();
  for (int minute = 0; minute < soakSize(2, 10); ++minute) {
    // Minutes 1, 4, 7 and so on begin a run; minute 0 does not, so even the brief soak of two
    // minutes covers both the menus and a run.
    if (minute % 3 == 1) startAnyRun();
    run("monkey 60");
    EXPECT_GE(saved::Currency.get(), 0);
    EXPECT_GE(saved::AWARDPOINTS.get(), 0);
  }
  expectAWayHome();
}

// The end of the range is excluded, so the brief soak uses seeds 1 and 2.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySoak, testing::Range(1, 1 + soakSize(2, 20)));

class ScrambledSaveSoak : public Soak {
 protected:
  SavedValue anyValueLike(const SavedValue& old) {
    const int wholes[] = {-1, 0, 1, 2, 3, 5, 8, 11, 31, 41, 999, -70000, INT_MAX, INT_MIN};
    const float reals[] = {0, -1, 0.5f, 1e-9f, 7, 1e30f, -1e30f};
    const char* texts[] = {"", "1", "2222", "xy\xff", "9999-12-31T23:59:59", "0001-01-01T00:00:00", "'; --"};
    // One value in eight draws its type at random, so a number may become text; the others keep
    // their type and change only in value.
    const size_t kind = roll(8) == 0 ? size_t(roll(3)) : old.index();
    if (kind == SavedValue(0).index()) return wholes[roll(std::size(wholes))];
    if (kind == SavedValue(0.f).index()) return reals[roll(std::size(reals))];
    return std::string(texts[roll(std::size(texts))]);
  }

  void scramble() {
    // A first visit to the menu has not written these yet.
    for (const saved::Int& key : {saved::SELECTEDCAR, saved::ChallengeNumber, saved::crashScene, saved::fuelNumber,
                                  saved::crashNumber, saved::DragCat, saved::RACESCOMPLETED, saved::RegulationUnlock,
                                  saved::XP, saved::TotalScore, saved::beginer, saved::CardAvailable, saved::QUALITY}) {
      key.setIfAbsent(0);
    }
    SavedState& save = engine().system<SavedState>();
    // The loop walks a copy, because put writes to the entries being read.
    for (const auto& [name, value] : std::map(save.entries())) {
      if (roll(3) == 0) save.put(name, anyValueLike(value));
    }
  }
};

TEST_P(ScrambledSaveSoak, LaunchesAndDrives) {
  launchWithSeed(GetParam());
  run("until visible welcome.save; tap welcome.save; wait 1");
  scramble();
  // The relaunch makes the game start up on the scrambled values rather than meet them halfway
  // through.
  relaunch();
  run("load 1; wait 7; monkey 20");
  startAnyRun();
  run("autopilot win; wait 30; autopilot off; wait 0.1");
  expectAWayHome();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ScrambledSaveSoak, testing::Range(1, 1 + soakSize(3, 100)));

using LongSoak = Soak;

TEST_F(LongSoak, AnEndlessRunLogsNoErrorAndItsObjectsAndMemoryLevelOff) {
  run("load 1; set int GameMode 1; load 3; autopilot avoid");
  // Six minutes give weighings at 1, 3 and 6; sixty give 5, 30 and 60.
  const int minutes = soakSize(6, 60);
  // Early, once the run is under way; halfway; at the end.
  const std::set<int> weighings = {std::max(1, minutes / 12), minutes / 2, minutes};
  std::vector<int> objects;
  std::map<int, long> residentAt;
  for (int minute = 1; minute <= minutes; ++minute) {
    run("wait 60");
    objects.push_back(state()["objects"]);
    if (weighings.contains(minute)) residentAt[minute] = residentMb();
  }
  // There is one object count per minute, so the distance must exceed the number of minutes, which
  // a car that stopped early would not reach.
  ASSERT_TRUE(state()["player"]["distance"] > objects.size()) << "the run stopped: " << run("ui").dump();
  const auto half = objects.begin() + std::ssize(objects) / 2;
  // A steady leak lifts even the lowest count of the second half above the highest of the first;
  // the minimum ignores passing peaks, and 50 objects are allowed for chance.
  EXPECT_LT(*std::min_element(half, objects.end()), *std::max_element(objects.begin(), half) + 50);
  if (!kResidentMemoryIsTheGames) return;
  for (const auto& [minute, megabytes] : residentAt) {
    fmt::print("Resident memory after {} minutes of an endless run: {} MB\n", minute, megabytes);
  }
  EXPECT_LE(residentAt[minutes], residentAt[minutes / 2] + kMostSecondHalfGrowthMb) << "the memory kept growing";
}

TEST_F(LongSoak, SceneChangesLeaveNothingBehind) {
  const auto objectsInMenu = [&] { return run("load 1; wait 3; state")["objects"].get<int>(); };
  run("load 1; set int FirstTime 1");
  // The baseline comes from the same load and wait as the final count, so the two differ only by
  // the runs between them.
  const int before = objectsInMenu();
  for (int change = 0; change < soakSize(4, 50); ++change) {
    startAnyRun();
    run("wait 2");
  }
  EXPECT_NEAR(objectsInMenu(), before, 20);
}

TEST_F(LongSoak, TheSameSeedAndScriptGiveTheSameGame) {
  const auto play = [&] {
    launchWithSeed(5);
    run("until visible welcome.save; tap welcome.save; monkey 15; set int GameMode 1; load 5; autopilot win");
    run(fmt::format("wait {}", soakSize(40, 300)));
    return Json{state(), run("dump")};
  };
  const TempFolder other;
  const Json first = play();
  // The second game gets a folder of its own, so that nothing saved by the first can affect it.
  options.launch.saveFolder = other.path();
  // An empty diff means that both the live state and the saved entries match.
  EXPECT_EQ(Json::diff(first, play()), Json::array());
  // The game quits while its temporary folder still exists.
  quit();
}

}  // namespace
}  // namespace cc
