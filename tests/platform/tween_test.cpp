/*
 * Runs tweens on real objects through the engine's clock and checks where they end and which
 * callbacks fire. Each test sets its tweens up first and then lets time pass, since values move
 * only while frames run.
 */
#include "platform/tween/tween_animation.h"
#include "support/engine_test.h"

namespace cc {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, EveryEaseRunsFromZeroToOne) {
  // Walks the enumerators by number, so an ease placed after OutBounce would not be tested.
  for (int ease = 0; ease <= int(Ease::OutBounce); ++ease) {
    EXPECT_NEAR(eased(Ease(ease), 0), 0, 1e-5) << ease;
    EXPECT_NEAR(eased(Ease(ease), 1), 1, 1e-5) << ease;
  }
}

TEST_F(TweenTest, TakesItsStartValueAfterTheDelayAndKeepsItsPausePolicy) {
  const auto object = newObject("moved");
  tween::moveLocal(object, tween::kX, 20, 1).ease(Ease::Linear).delay(0.5f).unscaled();
  tween::moveLocal(object, tween::kY, 20, 1);
  Time::setTimeScale(0);
  runFor(0.25f);
  // Moved during the delay, so the tween starts from 10, not 0. Half of its second has passed at
  // the end: 10 + (20 - 10) / 2 = 15. The tween along y obeys the stopped time and stays at 0.
  object->setLocalPosition({10, 0, 3});
  runFor(0.75f);
  EXPECT_LT(glm::distance(object->localPosition(), vec3(15, 0, 3)), 1e-3);
}

TEST_F(TweenTest, ShortPassesAllReportAndCallbacksDieWithTheirOwner) {
  const auto object = newObject("counter");
  const auto listener = newObject("listener");
  int steps = 0;
  // Fifty passes of 0.01 s need 0.5 s. The number is even, so the last pass runs backwards and the
  // scale ends at 1 again.
  const Tween counting = tween::scale(object, vec3(2), 0.01f)
                             .loops(50, Tween::Loop::Yoyo)
                             .onStep(object, [&] { ++steps; })
                             .onComplete(listener, [] { ADD_FAILURE(); });
  tween::moveLocal(listener, vec3(1), 0.2f).onComplete(object, [] { ADD_FAILURE(); });
  destroy(listener);
  runFor(1);
  EXPECT_EQ(steps, 50);
  EXPECT_FALSE(counting.isRunning());
  EXPECT_EQ(object->localScale(), vec3(1));
}

TEST_F(TweenTest, ARestartByIdReplacesOnlyThatTween) {
  const auto object = newObject("banner");
  std::string finished;
  const auto make = [&](TweenAnimation& self) {
    return tween::punchScale(object, vec3(1), self.duration).onComplete(object, [&] { finished += self.id; });
  };
  object->add<TweenAnimation>(make, "a");
  object->add<TweenAnimation>(make, "b");
  // Starts both from the beginning. Only "a" starts over half a second later, so "b" finishes
  // first.
  tween::restart(object);
  runFor(0.5f);
  tween::restart(object, "a");
  runFor(2);
  EXPECT_EQ(finished, "ba");
  EXPECT_THROW(tween::restart(object, "c"), GameError);
}

}  // namespace
}  // namespace cc
