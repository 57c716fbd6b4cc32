/*
 * Launches the game on varied devices and saves and checks the way from the splash to a run.
 * Device, window and save folder come from the launch options and take effect at a relaunch, while
 * the saved values carry over. The last test turns to the driver the journeys are written with,
 * and checks that bad lines and logged errors come back as failures.
 */
#include <fstream>

#include "core/audio_manager.h"
#include "core/car/car_settings.h"
#include "core/loading_script.h"
#include "core/loading_splash.h"
#include "core/saved_keys.h"
#include "core/scene_index.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/video/video.h"
#include "support/journey.h"

namespace cc {
namespace {

using StartUp = Journey;

TEST_F(StartUp, TheDeviceTierFollowsMemoryAndDisplay) {
  struct Case {
    int memoryMb, graphicsMb;
    ivec2 display;
    int fps;
    ivec2 resolution;
    float step;
    bool lowEnd;
  };
  // The low tier needs both at most 1300 MB of memory and less than 512 MB of graphics memory, so
  // the first row is in it and the next two each miss one condition. Memory alone sets the frame
  // rate, with steps at 1600 and 3072. Below 3072 the display is scaled down and fractions are
  // dropped: 1080 * 0.76 = 820.8 becomes 820. Small displays lose less: 599 lines are scaled by
  // 0.74, but 600 by 0.7.
  const Case cases[] = {
      {1300, 511, {1920, 1080}, 27, {960, 540}, 0.032f, true},
      {1301, 511, {1920, 1080}, 27, {1344, 756}, 0.027f, false},
      {1200, 512, {1280, 599}, 27, {947, 443}, 0.027f, false},
      {1599, 2048, {1000, 600}, 27, {700, 420}, 0.027f, false},
      {1600, 256, {1920, 1080}, 33, {1459, 820}, 0.024f, false},
      {3071, 2048, {960, 540}, 33, {748, 421}, 0.024f, false},
      {3072, 2048, {1920, 1080}, 40, {1920, 1080}, 0.02f, false},
  };
  for (const Case& device : cases) {
    SCOPED_TRACE(device.memoryMb);
    options.launch.device.systemMemoryMb = device.memoryMb;
    options.launch.device.graphicsMemoryMb = device.graphicsMb;
    options.launch.window.size = device.display;
    relaunch();
    // The target stays at 60 for the first moments and drops to the device's own rate about half a
    // second in, so both sides of the change are read.
    EXPECT_EQ(run("wait 0.4; state")["targetFps"], 60);
    EXPECT_EQ(run("wait 0.1; state")["targetFps"], device.fps);
    EXPECT_EQ(screen::resolution(), device.resolution);
    EXPECT_EQ(Time::fixedStep(), device.step);
    for (const int scene : {1, 3, 4, 5, 6, 7}) {
      LoadingScript::leveltoload = scene;
      // On the low tier scenes 3 and 5 are swapped for the ones after them, 4 and 6; the other
      // scenes load as asked.
      EXPECT_EQ(LoadingScript::target(), device.lowEnd && (scene == 3 || scene == 5) ? scene + 1 : scene);
    }
  }
}

TEST_F(StartUp, FirstValuesAreWrittenOnceAndEachLaunchIsCounted) {
  run("wait 0.5");
  EXPECT_EQ(savedGameMode(), GameMode::Endless);
  EXPECT_EQ(saved::Tutorial.get(), 2);
  EXPECT_EQ(AudioManager::Instance->audioSource->volume, 0.6f);
  EXPECT_TRUE(video::isPlaying());
  // A drag that ends where it starts works as a tap and skips the video.
  run("drag 9 9 9 9");
  EXPECT_FALSE(video::isPlaying());
  run("until scene 1");
  EXPECT_NEAR(driver().secondsRun(), 2, 0.1) << "skipping the video does not shorten the scene";
  EXPECT_EQ(*LoadingSplash::sessionCount, 1);
  EXPECT_TRUE(AudioManager::Instance->audioSource->isPlaying());

  // Changes three saved values to tell apart what a launch keeps, the mode and the volume, from
  // what it resets, the revive count.
  run("set int GameMode 6; set int ReviveCount 4; set float MusicVolume 0.25");
  relaunch();
  run("until scene 1");
  EXPECT_EQ(savedGameMode(), GameMode::Drag);
  EXPECT_EQ(saved::ReviveCount.get(), 0);
  EXPECT_EQ(saved::SessionCount.get(), 2);
  EXPECT_EQ(AudioManager::Instance->audioSource->volume, 0.25f);
  EXPECT_EQ(sent("Game_Start_v13.4").size(), 1u);
}

TEST_F(StartUp, TheLoadingScreenUndoesAPauseShowsProgressAndReportsTheModeOnce) {
  // Mode 6 is the one reported as drag, and controller type 0 turns on steering by tilt.
  run("until scene 1; wait 0.5; set int analysismode 6; set int ControllerType 0; set float MusicVolume 0.3");
  // Leaves the game stopped and silent, as a pause does; without the reset the next scene would
  // start frozen.
  Time::setTimeScale(0);
  AudioListener::setPaused(true);
  LoadingScript::load(1);
  run("until scene 2");
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(AudioListener::paused());
  EXPECT_TRUE(WVB_Settings::Instance().useAccelerometerForSteering);
  EXPECT_EQ(AudioManager::Instance->audioSource->volume, 0.3f);
  EXPECT_EQ(saved::CurrentLevel.get(), 1);
  driver().runUntil([&] { return shows("90%"); }, "the progress", 0.4f);

  // A second load follows, and the mode's event must still have been sent once.
  run("until scene 1; load 1");
  EXPECT_EQ(sent("Drag_Mode_v13.4").size(), 1u);
}

TEST_F(StartUp, ThePlayerReadsOfADamagedSaveAfterTheSplash) {
  // The game is shut down first, so that it cannot write its save over the rubbish; opening the
  // stream empties the old file.
  quit();
  std::ofstream(options.launch.saveFolder / "save.db") << "rubbish";
  relaunch();
  run("until scene 1; wait 3");
  EXPECT_TRUE(shows("Your save was damaged"));
}

TEST_F(StartUp, ARunIsReachedByTappingEachControlOnceItStandsStill) {
  for (const char* control : {"welcome.save", "main.play", "mode.continue", "garage.select"}) {
    run(fmt::format("until visible {0} 20; tap {0}", control));
  }
  // Whichever scene from kDay on is reached counts as a run.
  driver().runUntil([] { return scenes::activeIndex() >= sceneIndex::kDay; }, "a run");
  EXPECT_TRUE(run("wait 5; state").contains("player"));
}

TEST_F(StartUp, TheDriverAnswersBadLinesAndLoggedErrorsWithAFailure) {
  // Covers an unknown word, missing, surplus and out-of-range arguments, an open quote, a fraction
  // for an int, the loading scene as a target, a button that is absent or not held, a timeout and
  // an unwritable file.
  for (const char* line : {"fly", "wait", "wait -1", "wait nan", "wait 1 2", "get \"open", "set int A 1.5", "load 2",
                           "tap no.such", "release run.gas", "until scene 9 0.1", "shot /no/such/folder/a.png"}) {
    // attempt hands the failure back as a reply, so the test can look at it.
    EXPECT_EQ(attempt(line)["ok"], false) << line;
  }
  EXPECT_TRUE(attempt("  # only a comment").is_null());
  // Quotes keep a key with a space together, the words after it are joined into the value, and the
  // rest from the # on is dropped.
  EXPECT_EQ(run("set string \"Two Words\" a b # c; get \"Two Words\"")["value"], "a b");

  // The next command is valid in itself and fails because of the error logged before it.
  logging::error("a slip");
  EXPECT_EQ(attempt("state")["error"], "a slip");
}

}  // namespace
}  // namespace cc
