#pragma once

#include "platform/tween/tween.h"

namespace cc {

// A tween authored on an object, which game code restarts by its id.
class TweenAnimation : public Component {
 public:
  // Puts the start value in place and starts the tween. It may read `duration` and `endValue`, which game code can
  // change before a restart.
  using Make = std::function<Tween(TweenAnimation& self)>;

  explicit TweenAnimation(Make make, std::string id = "") : id(std::move(id)), make_(std::move(make)) {}

  std::string id;
  float duration = 1;
  float endValue = 1;
  bool playOnEnable = false;

  void restart();
  void stop() { tween_.kill(); }
  bool isPlaying() const { return tween_.isRunning(); }

 private:
  void OnEnable() override;
  void OnDisable() override { stop(); }

  Make make_;
  Tween tween_;
};

namespace tween {

// Restarts the object's authored tweens of that id, or all of them without one. Finding none is an error.
void restart(Ref<Object> object, std::string_view id = "");

}  // namespace tween
}  // namespace cc
