/*
 * Builds tweens for the properties of objects and components and hands them to startTween(). Most
 * go through change(), which takes a getter, a setter and a blend: it captures the start value
 * once, then blends from it and sets the result in each frame. value() and spinLocal() are given
 * both ends and read nothing. Jumps and punches shape their own motion, so they replace the
 * default easing with a linear one.
 */
#include "platform/tween/tween_state.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace cc::tween {
namespace {

// Reads the start value with `get` when the tween begins; `blend` then makes each frame's value for `set`.
template <class Target, class Get, class Set, class Blend>
Tween change(Ref<Target> target, float seconds, Get get, Set set, Blend blend) {
  // The outer lambda runs when the tween begins and the inner one in each frame. Both hold copies,
  // because change() has returned long before either runs.
  return startTween(target, seconds, [=] {
    return [=, from = std::invoke(get, *target)](float t) { std::invoke(set, *target, blend(from, t)); };
  });
}

template <class Value>
auto toward(Value to) {
  // Progress beyond 1, as Ease::OutBack gives, carries the value past `to` before it settles.
  return [to](Value from, float t) { return glm::mix(from, to, t); };
}

auto turnToward(vec3 degrees) {
  // glm::slerp() takes the shorter arc, so 350 to 10 degrees about one axis turns by 20, not 340.
  return [to = fromEuler(degrees)](quat from, float t) { return glm::slerp(from, to, t); };
}

// Changes one axis and leaves the others to whoever else moves them.
template <class Get, class Set>
Tween changeAxis(Ref<Object> object, Axis axis, float to, float seconds, Get get, Set set) {
  // Works in double so that an axis of the precise position loses nothing. toward() below needs
  // the same type.
  const auto getAxis = [=](Object& target) { return double(std::invoke(get, target)[axis]); };
  const auto setAxis = [=](Object& target, double value) {
    // Read afresh in each frame, so that tweens on X and Y of one object can run together without
    // undoing each other.
    auto whole = std::invoke(get, target);
    whole[axis] = value;
    std::invoke(set, target, whole);
  };
  return change(object, seconds, getAxis, setAxis, toward(double(to)));
}

// A sine that dies away, starting and ending at rest.
float punchAt(float t, float seconds, int vibrato, float elasticity) {
  // Counts half waves, rounded to a whole number and at least one: 0.25 seconds at 10 a second
  // gives 2.5, so 3.
  const float swings = std::max(1.f, std::round(float(vibrato) * seconds));
  // The fading factor makes the end exactly 0. It also lowers the peaks: a single swing stands at
  // half the punch when t is 0.5.
  const float wave = std::sin(t * swings * kPi) * (1 - t);
  return wave < 0 ? wave * elasticity : wave;
}

}  // namespace

Tween value(Ref<Entity> owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return startTween(owner, seconds, [=] { return [=](float t) { apply(glm::mix(from, to, t)); }; });
}

Tween move(Ref<Object> object, vec3 to, float seconds) {
  return change(object, seconds, &Object::precisePosition, &Object::setPrecisePosition, toward(dvec3(to)));
}

Tween move(Ref<Object> object, Axis axis, float to, float seconds) {
  return changeAxis(object, axis, to, seconds, &Object::precisePosition, &Object::setPrecisePosition);
}

Tween moveLocal(Ref<Object> object, vec3 to, float seconds) {
  return change(object, seconds, &Object::localPosition, &Object::setLocalPosition, toward(to));
}

Tween moveLocal(Ref<Object> object, Axis axis, float to, float seconds) {
  return changeAxis(object, axis, to, seconds, &Object::localPosition, &Object::setLocalPosition);
}

Tween jumpLocal(Ref<Object> object, vec3 to, float height, int jumps, float seconds) {
  const auto hop = [=](vec3 from, float t) {
    // With two jumps, t = 0.25 gives a phase of 0.5, where 4 * 0.5 * 0.5 makes the full height. At
    // t = 1 the phase is 0, so the object lands on `to`.
    const float phase = glm::fract(t * float(jumps));
    return glm::mix(from, to, t) + kUp * (4 * height * phase * (1 - phase));
  };
  return change(object, seconds, &Object::localPosition, &Object::setLocalPosition, hop).ease(Ease::Linear);
}

Tween scale(Ref<Object> object, vec3 to, float seconds) {
  return change(object, seconds, &Object::localScale, &Object::setLocalScale, toward(to));
}

Tween scale(Ref<Object> object, Axis axis, float to, float seconds) {
  return changeAxis(object, axis, to, seconds, &Object::localScale, &Object::setLocalScale);
}

Tween rotate(Ref<Object> object, vec3 toDegrees, float seconds) {
  return change(object, seconds, &Object::rotation, &Object::setRotation, turnToward(toDegrees));
}

Tween rotateLocal(Ref<Object> object, vec3 toDegrees, float seconds) {
  return change(object, seconds, &Object::localRotation, &Object::setLocalRotation, turnToward(toDegrees));
}

Tween spinLocal(Ref<Object> object, vec3 fromDegrees, vec3 toDegrees, float seconds) {
  // Blends the angles themselves: 0 to 720 passes 360 halfway, while as rotations both ends would
  // be the same and nothing would turn. The object owns the tween, so it still exists whenever the
  // lambda runs.
  return value(object, 0, 1, seconds,
               [=](float t) { object->setLocalEulerAngles(glm::mix(fromDegrees, toDegrees, t)); });
}

Tween punchScale(Ref<Object> object, vec3 punch, float seconds, int vibrato, float elasticity) {
  const auto swing = [=](vec3 rest, float t) { return rest + punch * punchAt(t, seconds, vibrato, elasticity); };
  return change(object, seconds, &Object::localScale, &Object::setLocalScale, swing).ease(Ease::Linear);
}

Tween punchRotation(Ref<Object> object, vec3 punch, float seconds, int vibrato, float elasticity) {
  const auto swing = [=](quat rest, float t) {
    // Multiplied on the right, so the punch turns about the object's own axes as they lie at rest.
    return rest * fromEuler(punch * punchAt(t, seconds, vibrato, elasticity));
  };
  return change(object, seconds, &Object::localRotation, &Object::setLocalRotation, swing).ease(Ease::Linear);
}

Tween fade(Ref<Graphic> graphic, float toAlpha, float seconds) {
  return change(
      graphic, seconds, [](Graphic& target) { return target.color.a; }, &Graphic::setAlpha, toward(toAlpha));
}

Tween fade(Ref<CanvasGroup> group, float toAlpha, float seconds) {
  // A pointer to a field is enough to read it through std::invoke() but cannot assign it, so the
  // setter is a lambda.
  const auto setAlpha = [](CanvasGroup& target, float alpha) { target.alpha = alpha; };
  return change(group, seconds, &CanvasGroup::alpha, setAlpha, toward(toAlpha));
}

Tween tint(Ref<Graphic> graphic, Color to, float seconds) {
  const auto setColor = [](Graphic& target, Color color) { target.color = color; };
  return change(graphic, seconds, &Graphic::color, setColor, toward(to));
}

}  // namespace cc::tween
