/*
 * Checks particles and trails by letting time run and counting particles, objects or triangles.
 * Clearing up is covered too: one-off effects remove themselves, and flames and trails die down
 * once nothing feeds them.
 */
#include "content/models/effects.h"
#include "platform/render/renderer.h"
#include "support/engine_test.h"

namespace cc {
namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, EmitAtTheirRateStandStillWithTimeAndFinishAfterStop) {
  const auto particles = newObject("Smoke")->add<ParticleSystem>();
  particles->rate = 30;
  runFor(2);
  // After two seconds at 30 a second just 30 are left, so a particle lives for about one second.
  EXPECT_NEAR(particles->particleCount(), 30, 1);

  particles->stop();
  Time::setTimeScale(0);
  runFor(2);
  EXPECT_NEAR(particles->particleCount(), 30, 1);
  Time::setTimeScale(1);
  runFor(0.5f);
  // Half a lifetime after the stop, half of the particles remain. The frozen two seconds don't
  // count.
  EXPECT_NEAR(particles->particleCount(), 15, 1);
  runFor(0.6f);
  EXPECT_EQ(particles->particleCount(), 0);
}

TEST_F(ParticlesTest, OneShotsRemoveThemselvesAndFlamesLastWhileTheyAreAskedFor) {
  const auto flame = effects::nosFlame(newObject("Pipe"));
  // Counted with the flame but before the effects, so the number returns once all three have gone.
  const int objects = engine().objectCount();
  for (const Prefab& effect : {effects::pickBurst(Color(1)), effects::smashBlast(), effects::roadHit()}) {
    instantiate(effect);
  }
  for (int frame = 0; frame < 40; ++frame) {
    // The flame has to be asked for again each frame, and goes out soon after the last request.
    flame->play();
    runFrames();
    ASSERT_GT(flame->particleCount(), 0);
  }
  EXPECT_EQ(engine().objectCount(), objects);
  runFor(0.4f);
  EXPECT_FALSE(flame->isPlaying());
}

TEST_F(ParticlesTest, ATrailBreaksAtAPauseOrAJumpAndFadesAway) {
  Renderer& renderer = engine().install<Renderer>(WindowOptions{.size = {32, 18}, .offscreen = true});
  newObject("Camera")->add<Camera>();
  const auto trail = newObject("Tyre")->add<TrailRenderer>();
  const auto segmentsAfter = [&](std::initializer_list<float> places) {
    for (const float z : places) {
      trail->object()->setPosition({0, -1, z});
      runFrames();
    }
    // A segment of the trail is made of two triangles.
    return renderer.drawNow().triangles / 2;
  };
  EXPECT_EQ(segmentsAfter({5, 6, 7}), 2);
  // The jump from 7 to 100 adds no segment, so 100 to 101 brings the count to 3. Likewise 101
  // isn't joined to 103 across the pause below.
  EXPECT_EQ(segmentsAfter({100, 101}), 3);
  trail->emitting = false;
  EXPECT_EQ(segmentsAfter({102}), 3);
  trail->emitting = true;
  EXPECT_EQ(segmentsAfter({103, 104}), 4);
  trail->emitting = false;
  runFor(1.1f);
  EXPECT_EQ(segmentsAfter({}), 0);
}

}  // namespace
}  // namespace cc
