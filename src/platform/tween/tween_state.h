/*
 * Keeps what a running tween carries from step to step: its settings, its progress and two
 * callbacks.
 */
#pragma once

#include "platform/tween/tween.h"

namespace cc {

struct Tween::State {
  using Apply = std::function<void(float fraction)>;

  struct Callback {
    Ref<Entity> owner;
    std::function<void()> call;

    // An empty owner turns the call into nothing; otherwise it runs through guarded() on that
    // owner's behalf.
    void operator()() const {
      if (owner) guarded(*owner, call);
    }
  };

  Ref<Entity> owner;             // emptied when it ends
  std::function<Apply()> begin;  // reads the start value
  float seconds = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int passes = 1;
  Loop loop = Loop::Restart;
  bool unscaled = false;
  Callback stepped;
  Callback completed;

  Apply apply;
  double elapsed = 0;
  int passesDone = 0;

  void advance();

 private:
  void show(float progress) const;
};

Tween startTween(Ref<Entity> owner, float seconds, std::function<Tween::State::Apply()> begin);

}  // namespace cc
