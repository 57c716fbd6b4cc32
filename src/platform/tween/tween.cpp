/*
 * Keeps the running tweens and advances them in each frame. startTween() puts a shared state in
 * the system's list and returns a weak handle, whose setters edit that state. An empty owner is
 * the sign that a tween has ended, and the list drops such states after its loop.
 */
#include "platform/tween/tween.h"

#include "platform/scene/clock.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_state.h"

namespace cc {
namespace {

constexpr double kTimeSlack = Clock::kTimeSlack;

struct Tweens : System {
  std::vector<std::shared_ptr<Tween::State>> running;

  void animate() override {
    // Callbacks may start tweens and so grow the list. Indexes survive that, and the count taken
    // beforehand leaves the new ones for the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
      Tween::State& tween = *running[i];
      if (tween.owner) guarded(*tween.owner, [&] { tween.advance(); });
    }
    std::erase_if(running, [](const auto& tween) { return !tween->owner; });
  }
};

}  // namespace

void Tween::State::show(float progress) const {
  const bool backward = loop == Loop::Yoyo && passesDone % 2 == 1;
  apply(eased(ease, backward ? 1 - progress : progress));
}

void Tween::State::advance() {
  const float step = unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
  elapsed += step;
  if (step == 0 || elapsed < delay) return;
  if (!apply) apply = begin();
  // A long frame can finish several passes. With 0.5 seconds a pass, no delay and 1.2 elapsed, two
  // passes end here and the line after the loop shows 0.4 of the third.
  while (owner && elapsed + kTimeSlack >= delay + double(seconds) * (passesDone + 1)) {
    show(1);
    // With kForever, -1, the rising count does not match, so no pass is the last.
    const bool last = ++passesDone == passes;
    // Cleared before the callbacks, so that isRunning() is already false inside them.
    if (last) owner = {};
    stepped();
    if (last) completed();
    // A tween without length meets the loop's condition every time, so it gets one pass a frame
    // and never reaches the division below.
    if (seconds <= 0) return;
  }
  if (owner) show(clamp01(float((elapsed - delay) / seconds - passesDone)));
}

Tween startTween(Ref<Entity> owner, float seconds, std::function<Tween::State::Apply()> begin) {
  if (!owner) throw GameError("tweened an empty reference");
  const auto state = std::make_shared<Tween::State>();
  state->owner = owner;
  state->seconds = seconds;
  state->begin = std::move(begin);
  engine().system<Tweens>().running.push_back(state);
  return Tween(state);
}

Tween Tween::edit(const std::function<void(State&)>& change) const {
  // Once the list has dropped the state, the handle has expired and edits do nothing.
  if (const auto state = state_.lock()) change(*state);
  return *this;
}

Tween Tween::ease(Ease ease) const {
  return edit([&](State& state) { state.ease = ease; });
}

Tween Tween::delay(float seconds) const {
  return edit([&](State& state) { state.delay = seconds; });
}

Tween Tween::loops(int passes, Loop loop) const {
  return edit([&](State& state) {
    state.passes = passes;
    state.loop = loop;
  });
}

Tween Tween::unscaled(bool unscaled) const {
  return edit([&](State& state) { state.unscaled = unscaled; });
}

Tween Tween::onStep(Ref<Entity> owner, std::function<void()> callback) const {
  return edit([&](State& state) { state.stepped = {owner, std::move(callback)}; });
}

Tween Tween::onComplete(Ref<Entity> owner, std::function<void()> callback) const {
  return edit([&](State& state) { state.completed = {owner, std::move(callback)}; });
}

bool Tween::isRunning() const {
  const auto state = state_.lock();
  return state && state->owner;
}

void Tween::kill() const {
  edit([](State& state) { state.owner = {}; });
}

void tween::killAll(Ref<Entity> owner) {
  for (const auto& tween : engine().system<Tweens>().running) {
    if (tween->owner == owner) tween->owner = {};
  }
}

}  // namespace cc
