/*
 * Drives the map camera with injected fingers and checks where it comes to rest. SetUp builds a
 * camera with a modes view, an environments view and one close view per environment, and waits out
 * the first glide so that each test starts from the origin. Drags pan within a radius, pinches
 * change the field of view, and choosing an environment starts a glide that reports its index when
 * it ends.
 */
#include "menu/map_camera.h"
#include "core/saved_keys.h"
#include "platform/input/injection.h"
#include "platform/render/camera.h"
#include "support/engine_test.h"

namespace cc {
namespace {

namespace inject = input::inject;

class MapCamera : public EngineTest {
 protected:
  Ref<Move> move;
  Ref<Object> closeView;

  void SetUp() override {
    EngineTest::SetUp();
    const Ref<Object> object = newObject("Map camera");
    // Kept inactive until all fields are set, so the component first wakes with its views and
    // points in place.
    object->setActive(false);
    object->add<Camera>()->fieldOfView = 70;
    move = object->add<Move>();
    move->sensitivity = 2;
    move->speed = 8;
    move->modesCamPos = newObject("Modes view");
    move->modesCamPos->setPosition({0, 0, -500});
    move->envCamPos = newObject("Environments view");
    closeView = newObject("Close view");
    closeView->setPosition({400, 300, 200});
    // All six environments share one close view, so the tests can tell a glide from standing still
    // but not which point was chosen.
    for (int envNo = 0; envNo < 6; ++envNo) move->envPoints.push_back(closeView);
    object->setActive(true);
    runFor(1.1f);  // the glide of its first showing
  }

  vec3 position() const { return move->object()->position(); }

  // Moves one finger from the middle of the window by the same step each frame. The finger is held
  // still before it lifts, so the camera has caught up by the time the caller reads its position.
  void dragBy(vec2 step, int steps) {
    vec2 at{640, 360};
    inject::fingerDown(0, at);
    runFrames();
    for (int i = 0; i < steps; ++i) {
      inject::fingerMove(0, at += step);
      runFrames();
    }
    runFor(1);  // held still, while the camera catches up
    inject::fingerUp(0);
    runFrames();
  }
};

TEST_F(MapCamera, ADragPansWithinTheRadiusAndAShortOneDoesNot) {
  // Four steps of one pixel make 4 on each axis, just under the threshold.
  dragBy({1, 1}, 4);
  EXPECT_EQ(position(), vec3(0)) << "under 5 pixels on both axes";

  dragBy({-40, 0}, 10);
  EXPECT_GT(position().x, 100) << "the finger went left, so the map follows it and the camera goes right";
  EXPECT_EQ(position().z, 0);

  // 16000 pixels is far more than the radius allows, so the camera has to stop exactly on the
  // limit.
  dragBy({-400, 0}, 40);
  EXPECT_FLOAT_EQ(position().x, Move::kEnvironmentsRadius);
  dragBy({0, -400}, 40);
  EXPECT_FLOAT_EQ(position().y, -Move::kEnvironmentsRadius) << "window y points down, the world's up";
}

TEST_F(MapCamera, AnAxisBeyondASmallerRadiusStaysUntilDraggedBack) {
  // Going to the modes and back makes the camera arrive at the environments by a glide; each wait
  // lets one finish before the next call.
  move->GoToModesSelection();
  runFor(1.1f);
  move->GoToEnviormentSelection();
  runFor(1.1f);
  // Placed out of range by hand. The drag below is purely vertical, so x must not be pulled back
  // to the limit while y is still clamped.
  move->object()->setPosition({2000, 0, 0});
  dragBy({0, -300}, 30);
  EXPECT_FLOAT_EQ(position().x, 2000) << "beyond 1000, it stays";
  EXPECT_FLOAT_EQ(position().y, -Move::kEnvironmentsRadius);
}

TEST_F(MapCamera, APinchZoomsBetweenItsLimitsAndTheFingerLeftDownDoesNotJump) {
  inject::fingerDown(0, {500, 360});
  inject::fingerDown(1, {780, 360});
  runFrames();
  // The fingers spread evenly around x 640, so the pinch's centre never moves and only the zoom
  // can change. The gap grows from 280 to 660 pixels.
  for (int i = 0; i < 20; ++i) {
    inject::fingerMove(0, {500 - 10.f * i, 360});
    inject::fingerMove(1, {780 + 10.f * i, 360});
    runFrames();
  }
  EXPECT_LT(move->fieldOfView(), 70) << "fingers apart zoom in";
  EXPECT_GE(move->fieldOfView(), 50);
  // Continues from 310 and 970, where the first loop stopped, and widens the gap to 1250 to push
  // against the lower limit of 50.
  for (int i = 0; i < 60; ++i) {
    inject::fingerMove(0, {310 - 5.f * i, 360});
    inject::fingerMove(1, {970 + 5.f * i, 360});
    runFrames();
  }
  EXPECT_FLOAT_EQ(move->fieldOfView(), 50);

  // The finger left down is at x 15, 625 pixels from the pinch's centre. Measuring the drag from
  // that centre would throw the camera sideways.
  inject::fingerUp(1);
  runFrames(3);
  EXPECT_EQ(position(), vec3(0)) << "the drag starts again from the finger left down";
  inject::fingerUp(0);
  runFrames();
}

TEST_F(MapCamera, ATapGlidesOnlyToAnOwnedEnvironment) {
  // The save key is one above the index: SelectedEnv(1) looks at ENV(2), and SelectedEnv(0) below
  // at ENV(1).
  saved::ENV(2).set(0);
  move->SelectedEnv(1);
  runFor(0.5f);
  EXPECT_EQ(position(), vec3(0)) << "not owned: no glide";

  int clicked = -1;
  Move::OnClicked.subscribe(move, [&clicked](int index) { clicked = index; });
  saved::ENV(1).set(1);
  // The index reported differs from the one selected, which shows that the event carries the value
  // given here.
  move->OnSetIndex(4);
  move->SelectedEnv(0);
  runFor(0.2f);
  EXPECT_GT(position().x, 100);
  EXPECT_EQ(clicked, -1);
  runFor(0.2f);
  EXPECT_EQ(clicked, 4) << "when the glide ends";
  const vec3 stopped = position();
  runFor(0.5f);
  EXPECT_EQ(position(), stopped) << "the camera rests where the glide ended";
}

}  // namespace
}  // namespace cc
