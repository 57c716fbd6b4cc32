/*
 * Runs the game frame by frame for a script and turns each line into a JSON answer. Waits and
 * gestures advance the game through step(), which calls the pilot, runs the engine and, when
 * paced, draws and sleeps. Time limits count the frame lengths in secondsRun_, not the machine's
 * clock. Held controls and drags share fingers_, so that no two touches use the same finger
 * number.
 */
#include "playtest/driver.h"

#include <thread>

#include "platform/base/log.h"
#include "platform/input/injection.h"
#include "platform/render/renderer.h"
#include "platform/ui/inspection.h"
#include "playtest/commands.h"

namespace cc::playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr double kTimeSlack = 1e-5;  // frame lengths are floats, and forty of 0.025 s must still make a second
constexpr int kDragFrames = 10;

// Only an engine knows the time of day, and the game's own is not made yet.
DateTime machineTime() {
  // The probe is destroyed on return, before engine_ is made with the result.
  const Engine probe;
  return Date::now();
}

}  // namespace

Driver::Driver(const Options& options)
    : engine_({.seed = options.seed, .virtualClockStart = options.clock ? *options.clock : machineTime()}) {
  LaunchOptions launch = options.launch;
  launch.device.displayResolution = launch.window.size;
  launchGame(launch);
}

Json Driver::execute(std::string_view line) {
  Json answer{{"ok", true}};
  std::vector<std::string> problems;
  try {
    Arguments arguments(line);
    if (arguments.remaining() == 0) return nullptr;
    runCommand({*this, arguments, answer});
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& failure) {
    problems.emplace_back(failure.what());
  }
  // A logged error fails the command even if nothing was thrown, and one both logged and thrown in
  // the same words is told once.
  for (std::string& error : logging::takeErrors()) {
    if (std::ranges::count(problems, error) == 0) problems.push_back(std::move(error));
  }
  if (problems.empty()) return answer;
  // Fields that the command had already added to the answer are dropped here.
  return {{"ok", false}, {"error", fmt::format("{}", fmt::join(problems, "; "))}};
}

void Driver::step() {
  if (engine_.quitRequested()) return;
  if (pilot) pilot();
  const float frame = 1.f / float(Time::targetFrameRate());
  const auto start = Stopwatch::now();
  engine_.frame(frame);
  lastFrameMs_ = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
  secondsRun_ += frame;
  if (!pacedSince_) return;
  engine_.system<Renderer>().drawNow(Renderer::WarmUp::InSlices);
  longestPacedMs_ =
      std::max(longestPacedMs_, std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
  // At 40 frames a second, a frame that took 10 ms sleeps for 15 more, and one that took over 25
  // ms does not sleep.
  std::this_thread::sleep_until(start + std::chrono::duration<double>(frame));
}

void Driver::setPaced(bool paced) {
  engine_.setWaitForLoads(!paced);
  // Each call starts the figures afresh, even if pacing is already on, so they must be read before
  // the next call.
  longestPacedMs_ = 0;
  pacedSince_.reset();
  if (paced) pacedSince_ = Stopwatch::now();
}

double Driver::secondsPaced() const {
  return pacedSince_ ? std::chrono::duration<double>(Stopwatch::now() - *pacedSince_).count() : 0;
}

void Driver::runFor(float seconds) {
  // Without the slack, a sum that rounding left just short of the end would cost one more frame.
  const double end = secondsRun_ + seconds - kTimeSlack;
  while (secondsRun_ < end && !engine_.quitRequested()) step();
}

float Driver::runUntil(const std::function<bool()>& done, std::string_view awaited, float seconds) {
  const double start = secondsRun_;
  // The condition is tested before the time limit, so one met by the last frame counts, and one
  // that already holds returns 0 without a frame.
  while (!done()) {
    if (engine_.quitRequested()) throw Failure("the game has quit");
    if (secondsRun_ - start + kTimeSlack >= seconds) {
      throw Failure(fmt::format("waited {} s in vain for {}", seconds, awaited));
    }
    step();
  }
  return float(secondsRun_ - start);
}

int Driver::freeFinger() const {
  // Takes the lowest number not in use: with 0 and 2 held, it is 1.
  int finger = 0;
  while (std::ranges::any_of(fingers_, [&](const auto& held) { return held.second == finger; })) ++finger;
  return finger;
}

void Driver::hold(const std::string& control) {
  if (engine_.quitRequested()) throw Failure("the game has quit");
  const inspection::Aim aim = inspection::aimAt(control);
  if (!aim.point) throw Failure(fmt::format("{} is {}", control, aim.problem));
  // A second hold leaves the finger where it first went down, but the control must still be
  // reachable to get this far.
  if (isHolding(control)) return;
  const int finger = freeFinger();
  fingers_[control] = finger;
  input::inject::fingerDown(finger, *aim.point);
}

void Driver::lift(const std::string& control) {
  // A control that is not held yields an empty node, and nothing happens.
  if (const auto held = fingers_.extract(control)) input::inject::fingerUp(held.mapped());
}

void Driver::tap(const std::string& control) {
  hold(control);
  // The touch and the lift each get a frame, so the game sees them apart.
  step();
  lift(control);
  step();
}

void Driver::drag(vec2 from, vec2 to) {
  // Kept among the held fingers, so that a pilot takes another meanwhile.
  const std::string name = "a drag";
  const int finger = freeFinger();
  fingers_[name] = finger;
  input::inject::fingerDown(finger, from);
  step();
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // The last of the ten moves lands exactly on `to`; with the frames for touch and lift, a drag
    // takes twelve.
    input::inject::fingerMove(finger, glm::mix(from, to, float(frame) / kDragFrames));
    step();
  }
  lift(name);
  step();
}

void Driver::strike(Key key) {
  input::inject::keyDown(key);
  step();
  input::inject::keyUp(key);
  step();
}

void Driver::setFocus(bool focused) {
  // The fingers are forgotten without a fingerUp, so a control held before has to be held again
  // once focus is back.
  if (!focused) fingers_.clear();
  input::inject::focus(focused);
  step();
}

}  // namespace cc::playtest
