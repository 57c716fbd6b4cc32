#include "app/game_loop.h"

#include <csignal>
#include <random>
#include <thread>

namespace cc {
namespace {

using Stopwatch = std::chrono::steady_clock;

volatile std::sig_atomic_t quitSignalled = 0;

void listenForSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { quitSignalled = 1; });
  // A write past the user's file-size limit is then a full disk like any other.
  std::signal(SIGXFSZ, SIG_IGN);
}

Stopwatch::duration targetFrameLength() {
  return Stopwatch::duration(std::chrono::seconds(1)) / Time::targetFrameRate();
}

}  // namespace

void playUntilQuit(const LaunchOptions& options) {
  listenForSignals();
  Engine game({.seed = std::random_device()(), .waitForLoads = false});
  launchGame(options);

  auto lastFrame = Stopwatch::now();
  auto nextFrame = lastFrame;
  while (!game.quitRequested() && !quitSignalled) {
    const auto now = Stopwatch::now();
    game.frame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    // A late frame is not made up for: the pace goes on from it.
    nextFrame = std::max(nextFrame + targetFrameLength(), Stopwatch::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace cc
