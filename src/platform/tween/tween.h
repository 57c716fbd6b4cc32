#pragma once

#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace cc {

class Graphic;
class CanvasGroup;

// A handle on a running change. It ends with its owner, runs whether or not that is active, and takes its start value
// when its delay is over. The default is one pass on scaled time with Ease::OutQuad.
//   tween::scale(star, vec3(1), 0.3f).ease(Ease::OutBack).unscaled().onComplete(this, [this] { count(); });
class Tween {
 public:
  enum class Loop { Restart, Yoyo };
  static constexpr int kForever = -1;

  struct State;

  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

  Tween ease(Ease ease) const;
  Tween delay(float seconds) const;
  Tween loops(int passes, Loop loop = Loop::Restart) const;
  Tween unscaled(bool unscaled = true) const;

  // A callback is skipped when its `owner` is gone.
  Tween onStep(Ref<Entity> owner, std::function<void()> callback) const;  // after each pass
  Tween onComplete(Ref<Entity> owner, std::function<void()> callback) const;

  bool isRunning() const;
  void kill() const;

 private:
  Tween edit(const std::function<void(State&)>& change) const;

  std::weak_ptr<State> state_;
};

namespace tween {

enum Axis { kX, kY, kZ };

// `apply` gets the value in each frame.
Tween value(Ref<Entity> owner, float from, float to, float seconds, std::function<void(float)> apply);

// The object owns these.
Tween move(Ref<Object> object, vec3 to, float seconds);
Tween move(Ref<Object> object, Axis axis, float to, float seconds);
Tween moveLocal(Ref<Object> object, vec3 to, float seconds);
Tween moveLocal(Ref<Object> object, Axis axis, float to, float seconds);
Tween jumpLocal(Ref<Object> object, vec3 to, float height, int jumps, float seconds);
Tween scale(Ref<Object> object, vec3 to, float seconds);
Tween scale(Ref<Object> object, Axis axis, float to, float seconds);
// These two take the shortest way round.
Tween rotate(Ref<Object> object, vec3 toDegrees, float seconds);
Tween rotateLocal(Ref<Object> object, vec3 toDegrees, float seconds);
// Runs through the angles as given, so it can make whole turns.
Tween spinLocal(Ref<Object> object, vec3 fromDegrees, vec3 toDegrees, float seconds);
// Springs out by `punch` and settles back. `vibrato` is swings a second; `elasticity` 0..1 scales the back swings.
Tween punchScale(Ref<Object> object, vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween punchRotation(Ref<Object> object, vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

// The component owns these.
Tween fade(Ref<Graphic> graphic, float toAlpha, float seconds);
Tween fade(Ref<CanvasGroup> group, float toAlpha, float seconds);
Tween tint(Ref<Graphic> graphic, Color to, float seconds);

// Stops, where they are, the tweens that `owner` owns.
void killAll(Ref<Entity> owner);

}  // namespace tween
}  // namespace cc
