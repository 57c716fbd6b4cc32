/*
 * Checks contacts, triggers, layers, motion between steps and rays on plain boxes. addBox makes a
 * box without a body, while Mover makes a moving body whose Witness writes what it is told into a
 * text log. Tests let time run and compare positions and that log, so a missing, doubled or
 * misplaced event shows up as a different string.
 */
#include "platform/physics/physics.h"

#include "support/engine_test.h"

namespace cc {
namespace {

const vec3 kCarSize{2, 1, 4};

// Writes "+name" and "-name" for entering and leaving a trigger, and HIT and PART for the start
// and end of a solid contact.
struct Witness : Component {
  std::string log;
  Collision first;
  std::function<void(Ref<Collider>)> onEnter;

  void OnTriggerEnter(Ref<Collider> other) override {
    log += "+" + other->object()->name;
    // Runs after the entry is logged, so an exit that it causes can't come before it in the log.
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Ref<Collider> other) override { log += "-" + other->object()->name; }
  void OnCollisionEnter(const Collision& collision) override {
    // Keeps the first impact, so that a later contact can't replace the values under test.
    if (!first.collider) first = collision;
    log += "HIT";
  }
  void OnCollisionExit(const Collision&) override { log += "PART"; }
};

Ref<Collider> addBox(const std::string& name, vec3 position, vec3 size, bool isTrigger = false) {
  const Ref<Object> object = newObject(name);
  object->setPosition(position);
  const Ref<Collider> collider = object->add<Collider>();
  collider->size = size;
  collider->isTrigger = isTrigger;
  return collider;
}

struct Mover {
  Ref<Object> object;
  Ref<Collider> collider;
  Ref<Rigidbody> body;
  Ref<Witness> witness;

  // The collider sits on a child while body and witness are on the parent, so events have to find
  // their way up. object is declared before collider and is therefore ready when the child is
  // added.
  Mover(vec3 position, vec3 velocity) : object(newObject("mover")), collider(object->addChild("box")->add<Collider>()) {
    object->setPosition(position);
    collider->size = kCarSize;
    body = object->add<Rigidbody>();
    body->useGravity = false;
    body->velocity = velocity;
    witness = object->add<Witness>();
  }
};

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, CarsClosingAt400MeetNoseToNoseWhereverTheStepFalls) {
  // The cars close by 111.2 * 0.032 = 3.56 units a step. The gaps leave remainders of about 2.9,
  // 0.2, 1.1 and 2.0, which spreads the moment of impact over the step.
  for (const float gap : {10.f, 10.9f, 11.8f, 12.7f}) {
    relaunch();
    Time::setFixedStep(0.032f);
    // The cars are 4 long, so centres 4 + gap apart leave exactly gap between the noses.
    const Mover a({0, 0, 50000}, {0, 0, 55.6f}), b({0.5f, 0, 50004 + gap}, {0, 0, -55.6f});
    a.body->constraints = b.body->constraints = freeze::kRotation;
    runFor(1, 0.032f);
    EXPECT_EQ(a.witness->log, "HIT");
    EXPECT_NEAR(b.object->position().z - a.object->position().z, kCarSize.z, 0.03);
    // Each car covers half the gap. With a gap of 10 the first stops at 50005 and its nose, the
    // point of contact, is at 50007.
    EXPECT_NEAR(a.object->position().z, 50000 + gap / 2, 0.03);
    EXPECT_NEAR(a.witness->first.contacts.at(0).normal.z, -1, 1e-4);
    EXPECT_NEAR(b.witness->first.contacts.at(0).normal.z, 1, 1e-4);
    EXPECT_NEAR(a.witness->first.contacts.at(0).point.z, 50002 + gap / 2, 0.05);
    EXPECT_NEAR(a.witness->first.relativeVelocity.z, -111.2, 0.01);
  }
}

TEST_F(PhysicsTest, NoThinTriggerIsJumpedAndOneThatVanishesIsLeft) {
  Time::setFixedStep(0.032f);
  // The car moves 110 * 0.032 = 3.52 units a step, while it overlaps the first trigger over just
  // 0.3 units. Testing end positions alone would jump it.
  const Mover car({0, 0, 0}, {0, 0, 110});
  car.collider->size = vec3(0.2f);
  addBox("a", {0, 0, 5}, vec3(0.1f), true);
  addBox("missed", {1, 0, 12}, vec3(0.1f), true);
  const auto zone = addBox("b", {0, 0, 520}, {4, 4, 1000}, true);
  runFor(1);
  EXPECT_EQ(car.witness->log, "+a-a+b");
  // The exit has to be reported although the trigger no longer exists.
  destroy(zone->object());
  runFrames();
  EXPECT_EQ(car.witness->log, "+a-a+b-b");
}

TEST_F(PhysicsTest, AHandlerMayRemoveWhatHasYetToBeAnnounced) {
  const Mover car({0, 0, 0}, vec3(0));
  addBox("a", vec3(0), vec3(1), true);
  const auto second = addBox("b", vec3(0), vec3(1), true);
  // Both triggers overlap the car from the start. The handler for the first switches both off, so
  // the second must never be announced and the first must still be left.
  car.witness->onEnter = [&](Ref<Collider> other) {
    second->object()->setActive(false);
    other->object()->setActive(false);
  };
  runFor(0.2f);
  EXPECT_EQ(car.witness->log, "+a-a");
}

TEST_F(PhysicsTest, LayerAndTriggerChangesTakeEffectInMidContact) {
  physics::setLayersMeet(3, 4, false);
  const Mover car({0, 0, 0}, {0, 0, 10});
  const auto wall = addBox("w", {0, 0, 4}, {10, 10, 1});
  wall->object()->layer = 4;
  runFor(0.5f);
  // The wall's near face is at 3.5 and the car reaches 2 ahead of its centre, so it stops at 1.5.
  EXPECT_NEAR(car.object->position().z, 1.5, 0.02);
  // Becoming a trigger ends the solid contact and starts a trigger contact in the same place. The
  // layer change further down then ends that one too, while the boxes still overlap.
  wall->isTrigger = true;
  car.body->velocity = {0, 0, 1};
  runFor(0.5f);
  car.collider->object()->layer = 3;
  runFor(0.1f);
  EXPECT_EQ(car.witness->log, "HITPART+w-w");
}

TEST_F(PhysicsTest, FramesBetweenStepsShowEvenMotionAndTeleportsHold) {
  const Mover car({0, 5, 30000}, {0, 0, 40});
  car.body->useGravity = true;
  car.body->constraints = freeze::kPositionY;
  runFrames(2);
  for (int frame = 0; frame < 20; ++frame) {
    // Near 30000 a float moves in steps of about 0.002, too coarse for this tolerance, so the
    // precise position is read.
    const double before = car.object->precisePosition().z;
    // A sideways push between steps must not disturb the even motion along z.
    car.object->translate({0.1f, 0, 0});
    runFrames();
    EXPECT_NEAR(car.object->precisePosition().z - before, 1, 1e-4);
  }
  EXPECT_EQ(car.object->position().y, 5);

  addBox("passed", {0, 5, 500}, vec3(10), true);
  // The jump leads across the trigger at 500. A teleport isn't a movement, so nothing in between
  // may be touched.
  car.object->setPosition({0, 5, 0});
  runFrames();
  EXPECT_NEAR(car.object->position().z, 0.5, 0.51);
  EXPECT_EQ(car.witness->log, "");
}

TEST_F(PhysicsTest, RaysFindTheNearestAllowedBoxFromOutside) {
  addBox("around", vec3(0), vec3(2));
  addBox("trigger", {0, 0, 3}, vec3(1), true);
  addBox("unseen", {0, 0, 5}, vec3(1))->object()->layer = physics::kIgnoreRaysLayer;
  addBox("far", {0, 0, 20}, vec3(1));
  addBox("turned", {0, 0, 10}, {4, 1, 1})->object()->setEulerAngles({0, 90, 0});

  // The ray starts inside "around", which therefore doesn't count. "turned" has its long side
  // along z, so its near face is at 10 - 2 = 8.
  const auto hit = physics::raycast(vec3(0), kForward, 50);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object()->name, "turned");
  EXPECT_NEAR(hit->distance, 8, 1e-4);
  EXPECT_NEAR(hit->normal.z, -1, 1e-4);
  EXPECT_FALSE(physics::raycast(vec3(0), kForward, 7.9f));
  // With triggers allowed, the one at 3 is nearest, with its face at 2.5.
  EXPECT_NEAR(physics::raycast(vec3(0), kForward, 50, ~0u, physics::Triggers::Hit)->distance, 2.5, 1e-4);
}

TEST_F(PhysicsTest, ADroppedBoxComesToRestAndSurvivesANonsenseForce) {
  addBox("floor", {0, -1, 0}, {100, 2, 200000});
  const Mover box({0, 3, 0}, vec3(0));
  box.object->setEulerAngles({10, 30, 5});
  box.body->useGravity = true;
  // A force that isn't a number must be dropped. Once in the velocity it would spread to the
  // position and stay there.
  box.body->addForce(vec3(NAN));
  runFor(4);
  // The floor's top is at 0 and the box is 1 high, so it lies flat with its centre at 0.5 despite
  // the tilted start.
  EXPECT_NEAR(box.object->position().y, 0.5, 0.02);
  EXPECT_NEAR(box.body->velocity.y, 0, 0.01);
}

}  // namespace
}  // namespace cc
