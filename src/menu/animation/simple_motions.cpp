/*
 * Small motions that share no state; each class drives its own object. Some step in a per-frame
 * callback, while the rattle runs as a repeating routine and the glide is handed to an Animator as
 * a clip.
 */
#include "menu/animation/simple_motions.h"

#include "core/tags.h"
#include "platform/render/camera.h"
#include "platform/scene/animator.h"

namespace cc {

void SinScalling::Update() {
  constexpr float kStep = 20, kLast = 360;
  Angle += kStep;
  // The sine also goes negative, as at 60, which mirrors the object for that frame.
  object()->setLocalScale(vec3(std::sin(Angle)));  // as radians, which is what makes it flicker
  // The angle passes 360 on the nineteenth update, at 380, so the flicker's length depends on the
  // frame rate.
  if (Angle > kLast) object()->setActive(false);
}

Routine BoosterBoxAnimator::rattle() {
  constexpr float kDegrees = 10, kRattleSeconds = 0.5f, kRestSeconds = 3;
  while (true) {
    // A rattle that is still running from before the object was hidden would leave it tilted.
    if (!rattle_.isRunning()) rattle_ = tween::punchRotation(object(), {0, 0, kDegrees}, kRattleSeconds);
    // The wait covers the rattle as well as the rest, so rattles start 3.5 seconds apart.
    co_await Seconds(kRattleSeconds + kRestSeconds);
  }
}

void ChallengesRotateEffect::FixedUpdate() {
  constexpr float kDegreesPerSecond = -100;
  object()->rotate({0, 0, kDegreesPerSecond * Time::deltaTime()});
}

void BillBoard::Update() {
  // Copies the camera's rotation and does not aim at its position, so several billboards stay
  // parallel.
  if (const Ref<Camera> camera = Camera::main()) object()->setRotation(camera->object()->rotation());
}

void LookAtPlayerGarage::LateUpdate() {
  if (player) {
    object()->lookAt(player->precisePosition());
  } else {
    // Looks again each frame until a player is found; turning starts on the frame after.
    player = findWithTag(tags::kPlayer);
  }
}

void AnimateObject::Start() {
  constexpr float kSeconds = 0.5f;
  const auto track = [this](int axis, float to) {
    const Curve curve{{{0, object()->localPosition()[axis]}, {kSeconds, to}}, Curve::Shape::Smooth};
    // Reads the position afresh and replaces one axis, so the x and y tracks do not undo each
    // other.
    return AnimationClip::Track{curve, [moved = object(), axis](float value) {
                                  vec3 position = moved->localPosition();
                                  position[axis] = value;
                                  moved->setLocalPosition(position);
                                }};
  };
  // Reuses an Animator that is already there, and adds the glide beside its other states.
  const Ref<Animator> animator = get<Animator>() ? get<Animator>() : object()->add<Animator>();
  animator->states["glide"] = {.length = kSeconds, .tracks = {track(0, valueX), track(1, valueY)}};
  animator->play("glide");
}

}  // namespace cc
