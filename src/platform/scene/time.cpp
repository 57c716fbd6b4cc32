/*
 * Advances the clock once per frame and answers the Time functions from the current world's clock,
 * so they throw when no engine is running.
 */
#include "platform/scene/time.h"

#include "platform/scene/world.h"

namespace cc {
namespace {

constexpr float kShortestStep = 0.0005f;

Clock& worldClock() { return World::current().clock; }

}  // namespace

void Clock::advance(float seconds) {
  ++frame;
  // A negative length counts as 0 and a long one is cut to kLongestFrame, so game time does not
  // jump after a stall. With a timeScale of 0.5, a frame of 0.02 s adds 0.02 to unscaledTime and
  // 0.01 to time.
  unscaledDelta = std::clamp(seconds, 0.f, kLongestFrame);
  delta = unscaledDelta * timeScale;
  unscaledTime += unscaledDelta;
  time += delta;
  unsimulated += delta;
}

float Time::deltaTime() { return worldClock().stepping ? worldClock().fixedStep : worldClock().delta; }
float Time::unscaledDeltaTime() { return worldClock().unscaledDelta; }
double Time::time() { return worldClock().time; }
double Time::unscaledTime() { return worldClock().unscaledTime; }
// Subtracted as doubles and narrowed afterwards, which keeps small differences exact late in a
// long run.
float Time::timeSinceSceneLoad() { return float(worldClock().time - worldClock().sceneLoadTime); }
uint64_t Time::frameCount() { return worldClock().frame; }

float Time::timeScale() { return worldClock().timeScale; }
void Time::setTimeScale(float scale) { worldClock().timeScale = std::max(0.f, scale); }
float Time::fixedStep() { return worldClock().fixedStep; }

void Time::setFixedStep(float seconds) {
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(seconds >= kShortestStep && seconds <= Clock::kLongestFrame)) {
    throw GameError(fmt::format("{} s is no physics step", seconds));
  }
  worldClock().fixedStep = seconds;
}

int Time::targetFrameRate() { return worldClock().targetFrameRate; }
void Time::setTargetFrameRate(int framesPerSecond) { worldClock().targetFrameRate = std::max(1, framesPerSecond); }

}  // namespace cc
