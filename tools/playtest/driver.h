#pragma once

#include <nlohmann/json.hpp>

#include "content/launch.h"
#include "platform/input/input.h"
#include "playtest/arguments.h"

namespace cc::playtest {

using Json = nlohmann::ordered_json;

// One launch of the real game, with no window, on a virtual clock. Destroying it quits cleanly.
class Driver {
 public:
  static constexpr float kPatienceSeconds = 60;

  struct Options {
    LaunchOptions launch;
    uint64_t seed = 1;
    std::optional<DateTime> clock;  // unset: it starts at the machine's date and time
  };

  explicit Driver(const Options& options);

  // Runs one line of a script and answers it; null for a line with no command.
  Json execute(std::string_view line);

  // Each frame is as long as the target frame rate makes it. None runs once the game has quit.
  void step();
  // Paced, frames go as in the window: each is drawn, none begins sooner than the frame rate allows, and loads run
  // beside them rather than holding the frames up.
  void setPaced(bool paced);
  // The longest paced frame since pacing began, in milliseconds, and the seconds by the machine's clock.
  double longestPacedMs() const { return longestPacedMs_; }
  double secondsPaced() const;
  void runFor(float seconds);
  // Answers the seconds waited; running out of them is a Failure that names what was `awaited`.
  float runUntil(const std::function<bool()>& done, std::string_view awaited, float seconds = kPatienceSeconds);
  double secondsRun() const { return secondsRun_; }
  // What the game took over the last step's frame, in milliseconds: the pilot's choices and the drawing are not in it.
  double lastFrameMs() const { return lastFrameMs_; }

  // Runs before every frame, also behind an ad. It may hold and lift fingers, but must not run frames.
  std::function<void()> pilot;

  // A finger of its own for each control, felt from the next frame on. One that cannot be reached is a Failure.
  void hold(const std::string& control);
  void lift(const std::string& control);
  bool isHolding(const std::string& control) const { return fingers_.contains(control); }
  // These run the frames that the gesture takes. Points are pixels from the top left corner.
  void tap(const std::string& control);
  void drag(vec2 from, vec2 to);
  void strike(Key key);
  void setFocus(bool focused);

 private:
  int freeFinger() const;

  Engine engine_;
  double secondsRun_ = 0;
  double lastFrameMs_ = 0;
  std::optional<std::chrono::steady_clock::time_point> pacedSince_;
  double longestPacedMs_ = 0;
  std::map<std::string, int> fingers_;
};

}  // namespace cc::playtest
