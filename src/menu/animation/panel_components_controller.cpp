/*
 * Plays a panel's entrance whenever it is enabled. OnEnable hides the pieces and starts one popIn
 * routine for each; these run side by side, and each waits out its own delay before it shows its
 * piece. The piece's type then picks the animation from a table.
 */
#include "menu/animation/panel_components_controller.h"

#include "platform/ui/image.h"

namespace cc {
namespace {

// Sets one axis of the object's scale to `from` and tweens it to `to`.
void scaleAxis(Ref<Object> object, tween::Axis axis, float from, float to, float seconds) {
  // Changes one axis and keeps the rest, so an object listed once for X and once for Y can run
  // both animations.
  vec3 scale = object->localScale();
  scale[axis] = from;
  object->setLocalScale(scale);
  tween::scale(object, axis, to, seconds);
}

}  // namespace

void AnimatingComponents::ScaleXAnimFun(Ref<Object> obj, float finalScale, float initialScale, float timeTaken) {
  scaleAxis(obj, tween::kX, initialScale, finalScale, timeTaken);
}

void AnimatingComponents::ScaleYAnimFun(Ref<Object> obj, float finalScale, float initialScale, float timeTaken) {
  scaleAxis(obj, tween::kY, initialScale, finalScale, timeTaken);
}

void AnimatingComponents::FadeInOutAnimFunc(Ref<Object> obj, float finalAlpha, float initialAlpha, float timeTaken) {
  obj->get<Image>()->setAlpha(initialAlpha);
  tween::fade(obj->get<Graphic>(), finalAlpha, timeTaken);
}

void PanelComonentsController::OnEnable() {
  // Hiding is a separate pass, so an object listed twice is not hidden by its second entry after
  // its first has begun.
  for (const AnimComponent& piece : components) piece.animObj->setActive(false);
  for (const AnimComponent& piece : components) startRoutine(popIn(piece));
}

// Takes the piece by value because the routine outlives the loop that started it.
Routine PanelComonentsController::popIn(AnimComponent piece) {
  // Indexed by AnimType, so the order must match the enum.
  static constexpr std::array kByType{ScaleXAnimFun, ScaleYAnimFun, FadeInOutAnimFunc};
  co_await Seconds(piece.animDelay);
  if (playPopSound) playPopSound();
  piece.animObj->setActive(true);
  at(kByType, int(piece.animType))(piece.animObj, piece.finalValue, piece.initialValue, piece.animTime);
}

}  // namespace cc
