/*
 * Moves the camera over the map in one of three ways per frame: towards a selected place, towards
 * a viewpoint, or under the player's fingers. Timers end the two glides, whether or not the camera
 * has arrived. A selection then reports its index through OnClicked, unless the environment panel
 * shows.
 */
#include "menu/map_camera.h"

#include "core/saved_keys.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace cc {
namespace {

// Applied again each frame to the distance that is left, this gives a glide that slows down as it
// nears its end.
float towards(float from, float to, float fraction) { return from + (to - from) * fraction; }
vec3 towards(vec3 from, vec3 to, float fraction) { return from + (to - from) * fraction; }
vec3 flat(vec2 point) { return {point, 0}; }

}  // namespace

void Move::Awake() {
  target = object()->position();
  _camera = object()->get<Camera>();
}

// The view set at the start is also the widest that a pinch can reach, so it must not be below
// _minimumFieldOfView.
void Move::Start() { _defaultFieldOfView = _camera->fieldOfView; }

void Move::OnEnable() {
  zoomOut = true;
  after(kViewpointSeconds, [this] { zoomOut = false; });
}

float Move::fieldOfView() const { return _camera->fieldOfView; }

void Move::GoToEnviormentSelection() { glideTo(envCamPos, kEnvironmentsRadius); }
void Move::GoToModesSelection() { glideTo(modesCamPos, kModesRadius); }

void Move::glideTo(Ref<Object> viewpoint, float newRadius) {
  radius = newRadius;
  target = viewpoint->position();
  zoomOut = true;
  after(kViewpointSeconds, [this] { zoomOut = false; });
}

void Move::OnSelectZoomIn(Ref<Object> point) {
  // Kept even when the environment panel stops the glide below.
  targetPoint = point;
  if (environmentPanelShows()) return;
  IsSelect = true;
  after(kSelectSeconds, [this] { OffZooming(); });
}

void Move::OffZooming() {
  IsSelect = false;
  // The index is read only now, so OnSetIndex may be called at any time before the glide ends.
  if (!environmentPanelShows()) OnClicked.raise(index);
}

void Move::SelectedEnv(int envNo) {
  // Environments count from 0 and their saved keys from 1, so environment 2 is looked up under 3.
  if (saved::ENV(envNo + 1).get() != saved::kEnvOwned) return;
  targetPoint = at(envPoints, envNo);
  IsSelect = true;
  after(kSelectSeconds, [this] { OffZooming(); });
}

void Move::Update() {
  const float step = Time::deltaTime() * speed;
  if (IsSelect) {
    if (targetPoint)
      object()->setPosition(towards(object()->position(), targetPoint->position(), std::clamp(step, 0.f, 1.f)));
  } else if (zoomOut) {
    // At speed 4 and 60 frames a second, each frame covers 1/30 of the way left, so about 13%
    // remains after one second.
    object()->setPosition(towards(object()->position(), target, std::clamp(step * 0.5f, 0.f, 1.f)));
    // The anchor follows a finger held down during the glide, so the pan that comes next does not
    // start with a jump.
    if (!input::touches().empty()) fp = flat(input::touches().front().position);
  } else {
    touchControl();
  }
}

void Move::touchControl() {
  const std::vector<Touch>& touches = input::touches();
  // With no finger down the camera stops where it is, even short of its target.
  if (touches.empty()) return;
  if (touches.size() >= 2) return pinch();
  const Touch& touch = touches.front();
  // When one finger of a pinch lifts, the other is anchored afresh like a new touch, as fp still
  // dates from before the pinch.
  if (std::exchange(isZooming, false) || touch.phase == Touch::Phase::Began) {
    fp = lp = flat(touch.position);
    target = object()->position();
  } else if (touch.phase == Touch::Phase::Moved) {
    pan();
  }
  moveToTarget();
}

// Fingers that move apart zoom in, down to the narrowest view.
void Move::pinch() {
  isZooming = true;
  const Touch& a = input::touches()[0];
  const Touch& b = input::touches()[1];
  const float before = glm::length((a.position - a.delta) - (b.position - b.delta));
  const float now = glm::length(a.position - b.position);
  // Fingers that go from 100 to 160 pixels apart narrow the view by 1 degree in a frame of 1/60
  // second at zoomSpeed 1.
  _camera->fieldOfView = std::clamp(_camera->fieldOfView + (before - now) * Time::deltaTime() * zoomSpeed,
                                    _minimumFieldOfView, _defaultFieldOfView);
}

void Move::pan() {
  const vec2 touch = input::touches().front().position;
  lp = flat(touch);
  // The anchor stays put below the threshold, so slow moves add up until they count.
  if (std::abs(lp.x - fp.x) < dragDistance && std::abs(lp.y - fp.y) < dragDistance) return;
  const vec3 position = object()->position();
  // The camera moves against the finger: 20 pixels to the right aim it 20 units to the left at
  // sensitivity 1.
  target = {(fp.x - lp.x) * sensitivity + position.x, (fp.y - lp.y) * sensitivity + position.y, position.z};
  fp = flat(touch);
}

// An axis that lies beyond the radius, after a change to a smaller one, stays where it is until dragged back.
void Move::moveToTarget() {
  const float fraction = std::clamp(Time::deltaTime() * speed, 0.f, 1.f);
  vec3 position = object()->position();
  if (std::abs(position.y) <= radius) position.y = std::clamp(towards(position.y, target.y, fraction), -radius, radius);
  if (std::abs(position.x) <= radius) position.x = std::clamp(towards(position.x, target.x, fraction), -radius, radius);
  object()->setPosition(position);
}

}  // namespace cc
