/*
 * Makes one-shot bursts for pick-ups and crashes. Each public function returns a Prefab that
 * builds a new object on every call: a root emitter that destroys its object when done, with
 * further emitters as its children. The children have no clean-up of their own, so the root's
 * particles must outlive theirs.
 */
#include "content/models/effects/parts.h"

namespace cc::effects {
namespace {

// One still sprite that swells and fades.
void addPulse(Ref<Object> parent, TexturePtr texture, Color color, float size, float growth, float seconds) {
  addEmitter(parent, "Pulse", [&](ParticleSystem& pulse) {
    // A single particle with no speed, and with equal ends to its ranges, so the pulse looks the
    // same each time.
    makeBurst(pulse, 1);
    pulse.texture = texture;
    pulse.cover = 0.5f;
    pulse.worldSpace = false;
    pulse.startColors = {color};
    pulse.startSpeed = {0, 0};
    pulse.startSize = {size, size};
    pulse.endScale = growth;
    pulse.lifetime = {seconds, seconds};
  });
}

// Smoke, fire and sparks that all travel along with `drift`.
Ref<Object> explosion(std::string name, float size, vec3 drift) {
  // Shared by the three layers. Speeds are multiplied by the size as well as the sprites, so a
  // smaller blast keeps its proportions: at 0.9, smoke thrown at 5 to 8 leaves at 4.5 to 7.2.
  const auto thrown = [&](ParticleSystem& particles, int count, ParticleSystem::Range speed) {
    makeBurst(particles, count);
    particles.spreadDegrees = 180;
    particles.drift = drift;
    particles.sizeScale = size;
    particles.startSpeed = {speed.least * size, speed.most * size};
  };
  const Ref<Object> root = addEmitter({}, std::move(name), [&](ParticleSystem& smoke) {
                             makeSmoke(smoke);
                             // The starting points come first and the adjustments after, or they
                             // would be overwritten: makeSmoke sets an endScale of 3, which
                             // becomes 1.6 below.
                             thrown(smoke, 10, {5, 8});
                             smoke.startColors = {rgb(0x3A2420, 0.85f), rgb(0x26242A, 0.85f)};
                             smoke.startSize = {1.6f, 2.2f};
                             smoke.endScale = 1.6f;
                             smoke.lifetime = {0.55f, 0.8f};
                             smoke.drag = 0.8f;
                             // Smoke is the root because it lasts longest, up to 0.8 seconds
                             // against 0.5 for the fire and 0.55 for the sparks.
                             smoke.destroysObjectWhenDone = true;
                           })->object();
  // The fire starts a little nearer the chasing camera, so that it is drawn over the smoke.
  addEmitter(root, "Fire", [&](ParticleSystem& fire) {
    makeFire(fire);
    thrown(fire, 24, {2, 8});
    fire.object()->setLocalPosition({0, 0, -1.5f});
    fire.startSize = {0.8f, 1.6f};
    fire.endScale = 1.5f;
    fire.lifetime = {0.25f, 0.5f};
    fire.drag = 0.8f;
  });
  addEmitter(root, "Sparks", [&](ParticleSystem& sparks) {
    makeSparks(sparks);
    thrown(sparks, 70, {7, 17});
    sparks.stretchSeconds = 0.06f;
    sparks.startSize = {0.1f, 0.2f};
    sparks.lifetime = {0.3f, 0.55f};
  });
  return root;
}

}  // namespace

Prefab pickBurst(Color tint) {
  // The tint is captured by value, as the Prefab is called after pickBurst has returned.
  return [tint] {
    const Color pale = glm::mix(tint, Color(1), 0.6f);
    const auto stars = addEmitter({}, "PickBurst", [&](ParticleSystem& stars) {
      makeBurst(stars, 16);
      stars.texture = starTexture();
      stars.blend = Blend::Alpha;
      stars.worldSpace = false;
      stars.destroysObjectWhenDone = true;
      stars.startColors = {tint, tint, pale};
      stars.spreadDegrees = 180;
      stars.startSpeed = {10, 17};
      stars.drift = {0, 4, -4};
      stars.drag = 5;
      stars.startSize = {0.5f, 1};
      stars.endScale = 0.1f;
      stars.endTint = Color(1);
      stars.spin = {-240, 240};
      stars.lifetime = {0.35f, 0.55f};
    });
    // Both pulses, of 0.28 and 0.18 seconds, are over before the shortest-lived star, at 0.35, so
    // the stars' end cuts nothing short.
    addPulse(stars->object(), ringTexture(), tint, 1, 4, 0.28f);
    // With a growth below 1 this flash shrinks, from 2.6 to about 1.56, while the ring opens from
    // 1 to 4.
    addPulse(stars->object(), nullptr, pale, 2.6f, 0.6f, 0.18f);
    return stars->object();
  };
}

Prefab smashBlast() {
  return [] { return explosion("SmashBlast", 1, {0, 3.5f, 52}); };
}

Prefab roadHit() {
  return [] {
    const Ref<Object> root = explosion("RoadHit", 0.9f, {0, 4, 0});
    addPulse(root, ringTexture(), rgb(0x60E0FF), 1.5f, 5, 0.35f);
    return root;
  };
}

}  // namespace cc::effects
