/*
 * Works the menus as a player would, with taps, drags and the back key, and checks what is shown,
 * saved, reported and loaded next. Most tests first write saved keys to stand for earlier
 * progress, then pass the welcome panel and tap their way to the list or card under test. Saved
 * keys outlive a relaunch, which several tests use to see what a later launch makes of them. Runs
 * themselves are not played here: a mode is checked as far as the loading scene and the level it
 * is about to load.
 */
#include "core/loading_script.h"
#include "core/saved_keys.h"
#include "garage/car_save_keys.h"
#include "garage/car_table.h"
#include "menu/animation/scroll_view.h"
#include "menu/animation/simple_motions.h"
#include "menu/leaderboard_panel.h"
#include "menu/level_lists.h"
#include "menu/menu_table.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"
#include "support/journey.h"

namespace cc {
namespace {

class Menu : public Journey {
 protected:
  // Taps each control as soon as a finger can reach it.
  void tap(std::initializer_list<std::string_view> controls) {
    // One at a time, since a control may appear only after the one before it has been tapped.
    for (const std::string_view control : controls) run(fmt::format("until visible {0} 20; tap {0}", control));
  }

  // Passing this panel also fills in first values, so keys a test sets beforehand are met as
  // stored progress.
  void welcome() { tap({"welcome.save"}); }

  // One letter for each level: locked, done, or open.
  static std::string marksOf(const LevelList& list) {
    std::string marks;
    // The lock is asked first, so it wins over a done line. DoLLL reads as level 1 won, level 2
    // open and the other three locked.
    for (const auto& tile : list.tiles)
      marks += tile.lock->activeSelf() ? 'L' : tile.doneLine->activeSelf() ? 'D' : 'o';
    return marks;
  }
};

TEST_F(Menu, TheWelcomePanelPaysOnceAndNeverComesBack) {
  tap({"welcome.name"});
  // An accent, quotes and angle brackets must come back unchanged from the saved name after the
  // relaunch.
  attempt("type Zoë'); DROP <b>");
  tap({"welcome.age.3", "welcome.save"});
  // A second tap on the same button must neither pay again nor send a second age event; the exact
  // list and the exact gold below would show either.
  attempt("tap welcome.save");
  run("until visible main.play");
  EXPECT_EQ(sent("Age_Group_v1292"), std::vector<Json>{Json({{"age_group", 3}})});
  EXPECT_EQ(textOf("top.gold"), std::to_string(menuTable().freeGoldAmount));

  relaunch();
  // Main play is out of reach five seconds into scene 1 and must come within two more, which
  // brackets how long the title card stays.
  run("until scene 1; wait 5");
  EXPECT_FALSE(canTap("main.play")) << "the title card of a later launch";
  run("until visible main.play 2");
  EXPECT_TRUE(sent("Welcome_User_Panel").empty());
  EXPECT_EQ(saved::PLAYERNAME.get(), "Zoë'); DROP <b>");
  EXPECT_EQ(saved::Currency.get(), menuTable().freeGoldAmount);
  EXPECT_EQ(saved::AWARDPOINTS.get(), menuTable().freeSilverAmount);
}

TEST_F(Menu, FirstValuesFillOnlyTheGaps) {
  // Zero has two meanings here. For WordNo it is a gap and gets filled with 1, while for a rim
  // lock it is a stored "unlocked" that must survive.
  saved::WordNo.set(0);
  saved::MagicBox.set(7);
  CarSaveKeys(0).rimLocked(3).set(0);
  welcome();
  EXPECT_EQ(saved::PLAYERNAME.get(), "Local User");
  EXPECT_EQ(saved::WordNo.get(), 1);
  EXPECT_EQ(saved::MagicBox.get(), 7);
  EXPECT_EQ(saved::NewUnlockedGarageCar.get(), -1);
  EXPECT_EQ(saved::RaceSelected.get(), 1);
  EXPECT_EQ(saved::ENV(1).get() + saved::ENV(2).get() + saved::ENV(6).get(), 2);
  EXPECT_EQ(CarSaveKeys(0).rimLocked(3).get(), 0);

  const CarSaveKeys last(kGarageCars - 1);
  const int ownPaint = carTable().cars.back().defaultPaint;
  // The default of -1 sets a stored 0 apart from a key that was never written.
  EXPECT_EQ(last.rimLocked(1).get(-1), 0);
  EXPECT_EQ(last.rimLocked(kRims).get(), 1);
  EXPECT_EQ(last.decalLocked(2).get(), 1);
  EXPECT_EQ(last.paintLocked(ownPaint).get(-1), 0);
  // The remainder wraps the last paint round to 0, so the neighbour is a valid paint whatever the
  // car's own is.
  EXPECT_EQ(last.paintLocked((ownPaint + 1) % kPaints).get(), 1);
}

TEST_F(Menu, SettingsAreKeptOnlyByApply) {
  welcome();
  // The tap lands near the middle of the slider, hence a volume of about 0.5 with some tolerance.
  tap({"top.settings", "settings.volume", "quality.high"});
  EXPECT_NEAR(AudioListener::volume(), 0.5f, 0.05f);
  // Leaving by the back key drops the changes: opened again, volume is back at 1 and quality at 0.
  run("key back");
  tap({"top.settings"});
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_EQ(screen::qualityLevel(), 0);

  tap({"settings.volume", "quality.medium", "difficulty.hard", "settings.tilt", "settings.pedal", "settings.apply"});
  relaunch();
  // The settings are read without opening their panel, so they must have been put into effect by
  // the launch itself.
  run("until scene 1; wait 0.1");
  EXPECT_NEAR(AudioListener::volume(), 0.5f, 0.05f);
  EXPECT_EQ(screen::qualityLevel(), 1);
  EXPECT_EQ(saved::Difficulty.get(), 2);
  EXPECT_EQ(saved::ControllerType.get(), 0);
  EXPECT_EQ(saved::AccType.get(), 1);
}

TEST_F(Menu, EachModeLeadsToItsRun) {
  // One way through the menus: the taps after main.play, the keys they must leave behind, and the
  // inclusive range of scenes that may load. Most modes allow 3 to 5, beginner drag goes up to 6,
  // and the track race must load exactly 7.
  struct Case {
    std::vector<std::string_view> taps;
    std::map<std::string, int> saved;
    int firstScene = 3, lastScene = 5;
  };
  // In this order, so that each of the flags is left over from the run before.
  const Case cases[] = {
      {{"mode.fuel", "mode.continue", "level.next", "garage.select"},
       {{"GameMode", 2}, {"fuelScene", 1}, {"fuelNumber", 1}}},
      {{"mode.crash", "mode.continue", "level.next", "garage.select"},
       {{"fuelScene", 0}, {"crashScene", 1}, {"crashNumber", 1}}},
      {{"mode.challenges", "mode.continue", "level.next", "garage.select"},
       {{"crashScene", 0}, {"ChallengeNumber", 1}}},
      {{"mode.endless", "mode.twoway", "mode.continue", "garage.select"}, {{"GameMode", 1}, {"SelectedModeIndex", 1}}},
      {{"mode.traffic", "mode.continue", "garage.select"}, {{"GameMode", 7}, {"SelectedModeIndex", 0}}},
      {{"mode.drag", "mode.continue", "drag.beginner"}, {{"GameMode", 6}, {"DragCat", 1}}, 3, 6},
      {{"mode.drag", "mode.continue", "level.7", "garage.select"}, {{"RaceSelected", 7}, {"DragCat", 0}}},
      {{"mode.track", "mode.continue", "level.next"}, {{"GameMode", 8}}, 7, 7},
  };
  saved::RegulationUnlock.set(1);
  welcome();
  for (const Case& mode : cases) {
    SCOPED_TRACE(mode.taps.front());
    tap({"main.play"});
    for (const std::string_view control : mode.taps) tap({control});
    // Scene 2 is the loading scene; the target is already in leveltoload, so the run need not be
    // waited for.
    run("until scene 2 2");
    // With -1 as default, a key that was never written fails even where 0 is expected.
    for (const auto& [key, value] : mode.saved) EXPECT_EQ(saved::Int(key).get(-1), value) << key;
    EXPECT_GE(LoadingScript::leveltoload, mode.firstScene);
    EXPECT_LE(LoadingScript::leveltoload, mode.lastScene);
    // Back to the menu with the saved keys kept, so the next case meets this one's flags and has
    // to clear them.
    relaunch();
  }
}

TEST_F(Menu, WinsOpenLevelsAndALockedOneIsOnlyDescribed) {
  for (int level = 1; level <= 5; ++level) saved::Challenge(level).set(1);
  saved::fuellevel(1).set(1);
  welcome();
  tap({"main.play", "mode.challenges", "mode.continue", "level.6"});
  const Ref<LevelLists> lists = findComponent<LevelLists>();
  // Five wins, one open level and 24 locked ones make up the 30 tiles.
  EXPECT_EQ(marksOf(lists->challenges), "DDDDDo" + std::string(24, 'L'));
  EXPECT_EQ(saved::SelectedModeIndex.get(), 1) << "challenge 6 is on a two-way road";

  // Level 2 can be played again and is selected. Level 30 is locked, so it moves only the
  // described level to 30, and the selection stays at 2.
  tap({"level.2", "level.30"});
  EXPECT_EQ(saved::ChallengeNumber.get(), 2);
  EXPECT_EQ(saved::SelectedModeIndex.get(), 0);
  EXPECT_EQ(saved::DataChallenegeLevel.get(), 30);

  tap({"top.back", "mode.fuel", "mode.continue", "level.5"});
  EXPECT_EQ(marksOf(lists->fuelLevels), "DoLLL");
  // The locked level 5 was tapped last, yet the run takes level 2, the one open level.
  tap({"level.next"});
  EXPECT_EQ(saved::fuelNumber.get(), 2);
}

TEST_F(Menu, TheDragListOpensEveryRaceAndKeepsStoredWins) {
  saved::RaceWin(2).set(5);
  saved::RaceSelected.set(2);
  welcome();
  tap({"main.play", "mode.drag", "mode.continue"});
  run("wait 1");
  // On arrival the list shows where the career stands, not the last race of all.
  const LevelList& races = findComponent<LevelLists>()->dragRaces;
  EXPECT_EQ(textOf("level.race"), "RACE 2");
  // Tiles count from 0, so race 2 is the tile at index 1 and the only one that may pulse.
  for (int race = 0; race < races.count(); ++race) EXPECT_EQ(races.tiles[race].pulse->enabled(), race == 1) << race;
  // Three labels joined: 5 played, 5 won, 0 lost.
  EXPECT_EQ(textOf("level.played") + textOf("level.won") + textOf("level.lost"), "550");

  tap({"level.2"});
  // No race is locked, and 39 tiles carry the done line although wins were stored for race 2
  // alone; the last tile is merely open.
  EXPECT_EQ(marksOf(races), std::string(39, 'D') + "o");
  EXPECT_FALSE(canTap("drag.beginner"));

  run("key back; wait 2");
  EXPECT_TRUE(canTap("mode.continue")) << "going back calls off the race that was about to start";
}

TEST_F(Menu, DragTiersOpenTheMomentTheirWaitIsOver) {
  const auto openDragList = [&] { tap({"main.play", "mode.drag", "mode.continue"}); };
  saved::RegulationUnlock.set(1);
  // The wait for the next tier is ten hours from this time, so a start ten hours ago less 30
  // seconds leaves half a minute to run.
  saved::beginerunlocktime.set(Date::now() - std::chrono::hours(10) + std::chrono::seconds(30));
  saved::ExpertUnlockTime.set(Date::now() - std::chrono::hours(1));
  welcome();
  openDragList();
  run("wait 1");
  EXPECT_TRUE(textOf("drag.timer").starts_with("(0:0:")) << textOf("drag.timer");
  EXPECT_FALSE(canTap("drag.expert"));
  run("wait 30");
  EXPECT_TRUE(canTap("drag.expert")) << "the list stayed open while the wait ran out";
  // The timer has moved on to the next wait, of 24 hours. It began an hour before the test, and
  // some 30 seconds have gone by since, which leaves 22 hours and 59 minutes.
  EXPECT_TRUE(textOf("drag.timer").starts_with("(22:59:")) << textOf("drag.timer");
  EXPECT_FALSE(canTap("drag.pro"));

  // After a fresh load of the menu the tier must still be open, now from the stored unlock.
  run("load 1");
  openDragList();
  run("until visible drag.expert 2");
  EXPECT_EQ(saved::RegulationUnlock.get(), 2);
  EXPECT_FALSE(canTap("drag.pro"));
}

TEST_F(Menu, TheBoardShowsThePostedScoreOnTheFirstLaunch) {
  saved::TotalScore.set(4321);
  welcome();
  tap({"main.leaderboard", "leaderboard.score"});
  run("until visible board.close");
  const auto board = findComponent<LeaderboardPanel>();
  EXPECT_EQ(board->rows[0].score->text, "4321");
  EXPECT_EQ(board->playerRow.rank->text, "1");

  // The other tab, then the other card, which opens on its own tab.
  saved::PLAYERLEVEL.set(7);
  // The level changed while the board was open, so the tab has to show the new value and not one
  // read on opening.
  tap({"board.level"});
  EXPECT_EQ(board->playerRow.score->text, "7");
  run("key back; wait 1");
  tap({"leaderboard.score"});
  run("until visible board.close");
  EXPECT_EQ(board->playerRow.score->text, "4321");
}

TEST_F(Menu, TheTurntablesGlintsFaceEachCameraAndTwinkleTogether) {
  welcome();
  const std::vector<Ref<BillBoard>> glints = findComponents<BillBoard>();
  ASSERT_GE(glints.size(), 2u);
  const MaterialPtr shared = glints[0]->get<MeshRenderer>()->material;
  std::set<float> brightness;
  for (int frame = 0; frame < 200; ++frame) {
    run("wait 0.05");
    for (const Ref<BillBoard>& glint : glints) {
      EXPECT_EQ(glint->get<MeshRenderer>()->material, shared);
      // The glint's rotation times the inverse of the camera's leaves no turn when both face the
      // same way, so the angle must be close to zero.
      EXPECT_LT(glm::angle(glint->object()->rotation() * glm::inverse(Camera::main()->object()->rotation())), 1e-3f);
    }
    brightness.insert(shared->number("_Alpha"));
  }
  // Over 50 different values in 200 samples mean a gradual twinkle, not a switch between a few
  // steps.
  EXPECT_GT(brightness.size(), 50u);
  EXPECT_GT(*brightness.begin(), -0.011f) << "a last step past full, as the fall begins";
  EXPECT_LT(*brightness.rbegin(), 0.36f);
}

TEST_F(Menu, TheGuideTurnsItsPagesBySwipeOrNumberAndTheBackKeyLeavesIt) {
  welcome();
  tap({"main.more", "main.guide"});
  run("wait 0.5");
  const Ref<ScrollView> pages = findComponent<ScrollView>();
  // A drag of 400 to the left turns one page forward. The counter starts at 0, so page 5 is
  // counter 4 further down.
  run("drag 900 360 500 360; wait 0.5");
  EXPECT_EQ(pages->counter, 1);
  tap({"guide.page.5"});
  run("wait 0.5");
  EXPECT_EQ(pages->counter, 4);
  EXPECT_TRUE(shows("EVERY DAY"));
  run("key back; until visible main.play 5");
}

TEST_F(Menu, TheMainPanelsButtonsReportTheirPresses) {
  welcome();
  tap({"main.share", "main.awards"});
  EXPECT_EQ(sent("MainMenu_Share").size(), 1u) << "to the service's own channel";
  EXPECT_EQ(sent("MainMenu_Awards_v1292").size(), 1u);
}

TEST_F(Menu, LinksNeedANetworkAndQuittingNeedsAYes) {
  for (const bool online : {true, false}) {
    // Set before the relaunch, so that the launch starts with it.
    options.launch.device.online = online;
    relaunch();
    // A returning player who has had today's bonus, so the main panel can be tapped without the
    // welcome panel first.
    saved::FirstTime.set(1);
    saved::DailyBonus.set(Date::now());
    tap({"main.share", "main.more", "main.privacy"});
    EXPECT_EQ(run("events")["links"].size(), online ? 2 : 1);
  }
  run("key back");
  tap({"quit.no"});
  EXPECT_FALSE(engine().quitRequested());
  run("key back");
  tap({"quit.yes"});
  EXPECT_TRUE(engine().quitRequested());
}

}  // namespace
}  // namespace cc
