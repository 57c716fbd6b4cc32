/*
 * Moves the garage camera between its orbit and fixed spots chosen for the work in hand. Whether
 * the orbit is enabled is the state that the methods share: off means the camera is at a spot or
 * in flight. A view change stores the orbit's pose and flies out, and a reset flies back to that
 * pose before the orbit resumes. A sideways drag skips the flight and lets the orbit go on from
 * wherever the camera is.
 */
#include "garage/garage_camera.h"

#include "garage/camera_rotate.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/random.h"
#include "platform/ui/canvas.h"

namespace cc {
namespace {

constexpr float kJumpPower = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float dragDistance = 7.5f;  // pixels

}  // namespace

void GarageCamera::Update() {
  // Set each frame, so a change of screen size takes effect at once. A canvas 1.25 times as tall
  // as the reference turns 30 degrees into 37.5.
  orbit->get<Camera>()->fieldOfView = fieldOfView * Canvas::size().y / Canvas::kReferenceSize.y;
  if (isDragTouchOn) CheckDragTouch();
}

void GarageCamera::ChangingCameraView(Subject camType) {
  // Between two windows the camera never reaches the orbit, so the pose to return to stays the same.
  if (orbit->enabled()) oldCameraPose_ = {orbit->object()->position(), orbit->object()->rotation()};
  orbit->setEnabled(false);

  std::vector<Spot>& unused = unusedSpots_[camType];
  // Empty on the first visit to a subject, as the lists of unused spots are filled on demand.
  if (unused.empty()) unused = spots[camType];
  const Spot spot = Random::pick(unused);
  std::erase(unused, spot);
  // The refill leaves out the spot just taken, so it can't come twice in a row: after A, B and C,
  // the next pick is from A and B.
  if (unused.empty()) SetRandPosArray(camType, spot);
  flyTo(spot);
  menu->PlayBtnSound(MenuSound::CameraJump);
}

void GarageCamera::SetRandPosArray(Subject camType, const Spot& lastUsed) {
  unusedSpots_[camType] = spots[camType];
  std::erase(unusedSpots_[camType], lastUsed);
}

void GarageCamera::ResettingCameraView() {
  isDragTouchOn = false;
  // The orbit stays off until the camera arrives, or both would set its pose in the same frames.
  if (!orbit->enabled()) flyTo(oldCameraPose_).onComplete(orbit, [this] { orbit->resumeFromHere(); });
}

void GarageCamera::restartOrbit() {
  isDragTouchOn = false;
  // Ends a flight still under way before the orbit takes the camera over.
  tween::killAll(orbit->object());
  orbit->setEnabled(true);
  orbit->InitializeCamera();
}

Tween GarageCamera::flyTo(const Spot& spot) const {
  const Ref<Object> camera = orbit->object();
  tween::killAll(camera);
  // Swinging round the car, where a straight line from one side to the other would pass through it.
  const Spot from{camera->position(), camera->rotation()};
  return tween::value(
             camera, 0, 1, kFlightSeconds,
             [=](float t) {
               // The added height is 0 at both ends and greatest halfway: at t 0.5 it is 4 * 0.5 *
               // 0.25, or 0.5.
               camera->setPosition(slerp(from.position, spot.position, t) + kUp * (4 * kJumpPower * t * (1 - t)));
               // The factor 0 on z drops the roll that blending two rotations can bring in, so the
               // horizon stays level.
               camera->setEulerAngles(toEuler(slerp(from.rotation, spot.rotation, t)) * vec3(1, 1, 0));
             })
      .ease(Ease::InOutSine);
}

void GarageCamera::CheckDragTouch() {
  if (input::touches().size() != 1) return;
  const Touch& touch = input::touches().front();
  if (touch.phase == Touch::Phase::Began) fp = touch.position;
  const vec2 moved = glm::abs(touch.position - fp);
  // The drag must pass 7.5 pixels across and go further across than up or down. 20 by 5 counts, 7
  // by 0 and 20 by 25 do not.
  if (touch.phase != Touch::Phase::Moved || moved.x <= std::max(dragDistance, moved.y) || orbit->enabled()) return;
  tween::killAll(orbit->object());
  orbit->resumeFromHere();
}

}  // namespace cc
