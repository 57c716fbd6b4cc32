/*
 * Plays the splash videos in an engine and checks how long they last, when a tap ends them and
 * what happens with broken files. What is on screen is read back from an offscreen renderer and
 * compared with a picture taken before any video started.
 */
#include "platform/video/video.h"

#include <unistd.h>

#include <fstream>

#include "platform/base/assets.h"
#include "platform/input/injection.h"
#include "platform/render/renderer.h"
#include "support/engine_test.h"

namespace cc {
namespace {

using VideoTest = EngineTest;

TEST_F(VideoTest, BothSplashesShowMovingPicturesForTwoSeconds) {
  Renderer& renderer = engine().install<Renderer>(WindowOptions{.size = {160, 90}, .offscreen = true});
  const Bitmap black = renderer.capture();
  for (const char* file : {"Splash_Landscape.mp4", "Splash_Portrait.mp4"}) {
    video::playFullScreen(file);
    // The captures come at 0.5 s and 1.9 s, and after 2.1 s the picture must be black again, which
    // brackets an end at two seconds.
    runFor(0.5f);
    const Bitmap early = renderer.capture();
    runFor(1.4f);
    EXPECT_NE(early.pixels, black.pixels);
    EXPECT_NE(renderer.capture().pixels, early.pixels);
    EXPECT_TRUE(video::isPlaying());
    runFor(0.2f);
    EXPECT_EQ(renderer.capture().pixels, black.pixels);
  }
}

TEST_F(VideoTest, ATapSkipsItOnlyWhenAllowed) {
  for (const auto control : {video::ControlMode::Hidden, video::ControlMode::CancelOnInput}) {
    // The second round starts while the first video, which ignored its tap, is still playing.
    video::playFullScreen("Splash_Landscape.mp4", control);
    input::inject::fingerDown(0, {5, 5});
    input::inject::fingerUp(0);
    runFrames(3);
    EXPECT_EQ(video::isPlaying(), control == video::ControlMode::Hidden);
  }
}

TEST_F(VideoTest, AnUnplayableFileIsSkipped) {
  // The process number keeps test runs at the same time from sharing the file.
  const auto file = std::filesystem::temp_directory_path() / fmt::format("closecall_video_{}.mp4", getpid());
  const std::string whole = readAsset("Splash_Landscape.mp4");
  std::string scrambled = whole;
  // Keeps the first 100 bytes and spoils the next nine tenths, which stays inside the string for
  // files of 1000 bytes or more.
  std::fill_n(scrambled.begin() + 100, whole.size() * 9 / 10, '\xff');
  for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() / 2), scrambled}) {
    std::ofstream(file, std::ios::binary) << bytes;
    video::playFullScreen(file);
    runFrames(4);
    EXPECT_FALSE(video::isPlaying());
  }
  std::filesystem::remove(file);
  // The file is gone by now, and playback must be off at once, without a frame in between.
  video::playFullScreen(file);
  EXPECT_FALSE(video::isPlaying());
}

}  // namespace
}  // namespace cc
