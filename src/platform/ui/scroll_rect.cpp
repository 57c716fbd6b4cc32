#include "platform/ui/scroll_rect.h"

namespace cc {
namespace {

constexpr float kFriction = 4;  // share of the speed lost per second
constexpr float kRestingSpeed = 8;
constexpr float kWheelStep = 70;
constexpr float kSpeedSmoothing = 20;

}  // namespace

float ScrollRect::position() const { return canScroll() ? clamp01(travelled() / travel()) : 0; }

void ScrollRect::setPosition(float fraction) {
  layOut(object());
  velocity_ = 0;
  setTravelled(fraction * travel());
}

void ScrollRect::reveal(Ref<Object> item) {
  layOut(object());
  const Rect view = get<RectTransform>()->rect(), extent = item->get<RectTransform>()->rect();
  const auto inView = [&](vec2 point) {
    return object()->inverseTransformPoint(item->transformPoint({point, 0}))[axis()];
  };
  const float before = std::max(0.f, view.min[axis()] - inView(extent.min));
  const float beyond = std::max(0.f, inView(extent.max) - view.max[axis()]);
  velocity_ = 0;
  setTravelled(travelled() + (before - beyond) * forward());
}

void ScrollRect::grab() {
  held_ = true;
  velocity_ = 0;
}

void ScrollRect::turnWheel(float notches) {
  velocity_ = 0;
  setTravelled(travelled() - notches * kWheelStep);
}

void ScrollRect::drag(vec2 distance, float seconds) {
  const float along = distance[axis()] * forward();
  setTravelled(travelled() + along);
  if (seconds > 0) velocity_ = approach(velocity_, along / seconds, kSpeedSmoothing * seconds);
}

void ScrollRect::Update() {
  placeThumb();
  if (held_ || std::abs(velocity_) < kRestingSpeed) return;
  setTravelled(travelled() + velocity_ * Time::unscaledDeltaTime());
  velocity_ *= std::exp(-kFriction * Time::unscaledDeltaTime());
}

float ScrollRect::travel() const {
  return std::max(0.f, (content->rect().size() - get<RectTransform>()->rect().size())[axis()]);
}

float ScrollRect::travelled() const { return content->object()->localPosition()[axis()] * forward(); }

void ScrollRect::setTravelled(float distance) {
  vec3 place = content->object()->localPosition();
  place[axis()] = std::clamp(distance, 0.f, travel()) * forward();
  content->object()->setLocalPosition(place);
}

void ScrollRect::placeThumb() const {
  if (!thumb) return;
  thumb->object()->setActive(canScroll());
  if (!canScroll()) return;
  const float hiddenShare = travel() / content->rect().size()[axis()];
  const float start = hiddenShare * (horizontal ? position() : 1 - position());
  thumb->anchorMin[axis()] = start;
  thumb->anchorMax[axis()] = start + 1 - hiddenShare;
}

}  // namespace cc
