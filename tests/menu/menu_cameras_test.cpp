/*
 * Follows the menu's cameras as they take turns to fly, with a fade before each flight. The build
 * helper gives each camera a path of its own from z 0 to z 10, and the tests tell from the active
 * child and its z who is flying and how far it has come. The position in the cycle is static, so
 * it outlives the object and a rebuilt menu carries on from it.
 */
#include "menu/menu_flights.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/engine_test.h"

namespace cc {
namespace {

class MenuFlights : public EngineTest {
 protected:
  Ref<Object> cameras;

  void build(int count) {
    cameras = newObject("Cameras");
    cameras->setActive(false);
    const auto cycle = cameras->add<MoveMainCameraTween>();
    for (int index = 0; index < count; ++index) {
      cameras->addChild("Camera");
      cycle->initialPoints.push_back({float(index), 0, 0});
      cycle->moveToPoint.push_back({float(index), 0, 10});
    }
    cycle->switchScreen = newObject("Fade")->add<Image>();
    cameras->setActive(true);
  }

  // Gives the first active child, or -1 if there is none. It also gives 0 while all cameras are
  // on, so the test checks that the second one is off as well.
  int flying() const {
    for (int index = 0; index < cameras->childCount(); ++index) {
      if (cameras->child(index)->activeSelf()) return index;
    }
    return -1;
  }
};

TEST_F(MenuFlights, EachCameraFliesInTurnAfterAFadeAndTheNextVisitGoesOn) {
  build(3);
  runFor(0.4f);
  EXPECT_EQ(flying(), 0) << "all are on until the first fade ends";
  runFor(0.2f);
  EXPECT_EQ(flying(), 0);
  EXPECT_FALSE(cameras->child(1)->activeSelf());
  runFor(10);
  // Half way through the time, a quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the path,
  // which is 7.5 of 10.
  EXPECT_NEAR(cameras->child(0)->localPosition().z, 7.5f, 0.5f) << "half the time of a 20 s flight, eased out";
  runFor(10.6f);
  EXPECT_EQ(flying(), 1) << "the next camera, after the fade";
  runFor(10.6f);
  EXPECT_EQ(flying(), 2) << "odd cameras fly for 10 s";

  destroy(cameras);
  runFrames();
  build(3);
  runFor(1);
  // Camera 2 was the last of three, so the cycle wraps to camera 0, and the static index already
  // points past it to 1.
  EXPECT_EQ(MoveMainCameraTween::nextCamera(), 1) << "a new menu starts after the last one flown";
  EXPECT_EQ(flying(), 0);
}

// With a single camera the next one is the same one, so it has to jump back to z 0 instead of
// resting at 10.
TEST_F(MenuFlights, OneCameraReplaysItsFlight) {
  build(1);
  runFor(0.6f);
  EXPECT_NEAR(cameras->child(0)->localPosition().z, 0, 0.5f);
  runFor(20.5f);
  EXPECT_NEAR(cameras->child(0)->localPosition().z, 0, 1) << "back at its start after 20.5 s";
}

}  // namespace
}  // namespace cc
