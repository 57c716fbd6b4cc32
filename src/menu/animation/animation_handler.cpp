#include "menu/animation/animation_handler.h"

#include "platform/tween/tween.h"

namespace cc {
namespace {

// At its end, stops whatever else is moving `moved` and switches `closed` off, when there is one.
void finish(Tween transition, Ref<Object> moved, Ref<Object> closed = {}) {
  transition.onComplete(moved, [moved, closed] {
    tween::killAll(moved);
    if (closed) closed->setActive(false);
  });
}

}  // namespace

void AnimationHandler::GenericAnimPlayFunc(Ref<Object> obj, float startPoint, float endPoint, bool opening) {
  const auto slide = [=, seconds = panelMovementTime] {
    if (!obj) return;  // its scene may have ended during the delay
    if (opening) obj->setActive(true);
    const Ref<Object> body = obj->child(0);
    body->setLocalPosition({startPoint, body->localPosition().y, 0});
    finish(tween::moveLocal(body, tween::kX, endPoint, seconds), body, opening ? nullptr : obj);
  };
  opening ? after(kOpeningDelay, slide) : slide();
}

}  // namespace cc
