/*
 * Plays clips by moving a time forward, applying every track at it and firing the cues just
 * passed. A system, requested when an animator is enabled, advances the live ones in each animate
 * phase.
 */
#include "platform/scene/animator.h"

#include "platform/scene/engine.h"

namespace cc {
namespace {

class AnimatorSystem : public System {
  void animate() override {
    // An event may enable or disable any animator.
    for (Animator* animator : std::vector(LiveList<Animator>::items)) {
      if (animator->isActiveAndEnabled()) guarded(*animator, [&] { animator->advance(); });
    }
  }
};

}  // namespace

void Animator::OnEnable() {
  engine().system<AnimatorSystem>();
  LiveList<Animator>::join(this);
  if (!defaultState.empty()) play(defaultState);
}

void Animator::OnDisable() {
  LiveList<Animator>::leave(this);
  stop();
}

void Animator::play(std::string_view state) {
  const auto found = states.find(state);
  if (found == states.end()) throw GameError(fmt::format("{} has no animation \"{}\"", object()->name, state));
  playing_ = state;
  time_ = 0;
  // Below zero, so that a cue at time 0 fires on the first advance.
  firedUpTo_ = -1;
  ++timesPlayed_;
  if (isActiveAndEnabled()) pose(found->second);
}

void Animator::pose(const AnimationClip& clip) const {
  for (const auto& track : clip.tracks) track.apply(track.curve.evaluate(time_));
}

void Animator::advance() {
  if (playing_.empty()) return;
  const AnimationClip& clip = states.at(playing_);
  const float reached = time_ + (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  // Clamped so that the exact end is posed and its cues fire before the clip stops or wraps.
  time_ = std::min(reached, clip.length);
  pose(clip);

  const unsigned thisPlay = timesPlayed_;
  const float firedBefore = std::exchange(firedUpTo_, time_);
  for (const auto& cue : clip.events) {
    if (cue.time > firedBefore && cue.time <= time_) cue.action();
    // The action called play(), which reset the time; going on would apply the old clip's ending
    // to the new one.
    if (timesPlayed_ != thisPlay) return;
  }

  if (reached < clip.length) return;
  if (!clip.loop) return stop();
  // In a clip of length 1, reaching 1.25 carries 0.25 over. Cues up to there fire on the next
  // advance.
  time_ = std::fmod(reached, clip.length);
  firedUpTo_ = -1;
}

}  // namespace cc
