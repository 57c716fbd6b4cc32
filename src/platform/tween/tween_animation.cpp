/*
 * Restarts tweens authored on an object, ending the previous run before a new one is made, so that
 * two runs of one animation never drive the same value together.
 */
#include "platform/tween/tween_animation.h"

namespace cc {

void TweenAnimation::restart() {
  stop();
  tween_ = make_(*this);
}

void TweenAnimation::OnEnable() {
  if (playOnEnable) restart();
}

void tween::restart(Ref<Object> object, std::string_view id) {
  auto animations = object->getAll<TweenAnimation>();
  std::erase_if(animations, [&](const auto& animation) { return !id.empty() && animation->id != id; });
  if (animations.empty()) throw GameError(fmt::format("{} has no tween \"{}\"", object->name, id));
  for (const auto& animation : animations) animation->restart();
}

}  // namespace cc
