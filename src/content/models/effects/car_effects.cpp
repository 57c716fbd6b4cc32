/*
 * Makes the smoke, flames, sparks and skid marks that hang on a car, its parts or a missile. How
 * an effect is started is decided by a few flags: playOnEnable off means that it waits for play(),
 * emitting off that the caller switches it, and an inactive object that it runs once shown. Most
 * other values only shape the look, starting from the shared recipes for smoke, sparks and fire.
 */
#include "content/models/effects/parts.h"
#include "platform/render/lighting.h"

namespace cc::effects {
namespace {

// Half a turn about the upright axis, which points an emitter along its parent's -z.
const vec3 kBackward{0, 180, 0};

// The common jet behind both car flames and the missile's. It runs for `seconds` after play(), so
// a short time needs repeated calls to keep it burning.
Ref<ParticleSystem> flameJet(Ref<Object> exhaust, std::string name, Color root, Color tipTint, float seconds) {
  return addEmitter(exhaust, std::move(name), [&](ParticleSystem& flame) {
    flame.object()->setLocalEulerAngles(kBackward);
    flame.playOnEnable = flame.looping = flame.worldSpace = false;
    flame.duration = seconds;
    flame.cover = 0.25f;
    // At this rate the nitro-blue flame of 0.06 seconds gets about 10 sprites for each play(), and
    // the orange one of 0.35 seconds about 60.
    flame.rate = 170;
    flame.spreadDegrees = 3;
    flame.startSpeed = {7, 11};
    flame.lifetime = {0.07f, 0.15f};
    flame.startSize = {0.24f, 0.36f};
    flame.endScale = 0.45f;
    flame.stretchSeconds = 0.025f;
    flame.startColors = {root};
    flame.endTint = tipTint;
  });
}

// The flare goes on the parent itself and not on a child, so it is shown and hidden with it.
void addGlow(Ref<Object> parent, Color color, float size) {
  const auto glow = parent->add<LensFlare>();
  glow->color = color;
  glow->size = vec2(size);
}

}  // namespace

Ref<ParticleSystem> sparks(Ref<Object> parent) {
  return addEmitter(parent, "Sparks", [](ParticleSystem& sparks) {
    makeSparks(sparks);
    sparks.playOnEnable = sparks.looping = false;
    sparks.duration = 0.12f;
    // The burst gives an instant answer to a hit, and the rate fills in the rest: 24 + 300 * 0.12
    // makes about 60 sparks.
    sparks.burst = 24;
    sparks.rate = 300;
    // Sparks keep most of the car's speed. At 50 they set off at 46 and so fall behind by 4, where
    // without it they would vanish behind the car at once.
    sparks.inheritVelocity = 0.92f;
    sparks.drag = 0.5f;
    sparks.drift = {0, 2.5f, 0};
    sparks.startSpeed = {1.5f, 6};
    sparks.startSize = {0.05f, 0.1f};
    sparks.lifetime = {0.2f, 0.45f};
  });
}

Ref<ParticleSystem> nosFlame(Ref<Object> exhaust) {
  return flameJet(exhaust, "NosFlame", rgb(0x48A0FF, 0.8f), {0.5f, 0.05f, 1, 0.3f}, 0.06f);
}

Ref<ParticleSystem> exhaustFlame(Ref<Object> exhaust) {
  return flameJet(exhaust, "ExhaustFlame", rgb(0xFF9838, 0.8f), {1, 0.15f, 0, 0.3f}, 0.35f);
}

Ref<ParticleSystem> tyreSmoke(Ref<Object> parent) {
  return addEmitter(parent, "TyreSmoke", [](ParticleSystem& smoke) {
    makeSmoke(smoke);
    // Looping is left alone, unlike in sparks and flames, which is why this smoke needs a stop().
    smoke.playOnEnable = false;
    smoke.rate = 22;
    smoke.inheritVelocity = 0.85f;
    smoke.drag = 0.9f;
    smoke.gravity = {0, 1.5f, -2.5f};  // in the world's axes, as the parent may be a spinning tyre
    smoke.spreadDegrees = 180;
    smoke.startSpeed = {0.3f, 1};
    smoke.startSize = {0.45f, 0.7f};
    smoke.lifetime = {0.6f, 1};
    smoke.startColors = {rgb(0xF0F2F6, 0.5f), rgb(0xC8CCD6, 0.5f)};
  });
}

Ref<ParticleSystem> exhaustSmoke(Ref<Object> exhaust) {
  return addEmitter(exhaust, "ExhaustSmoke", [](ParticleSystem& smoke) {
    makeSmoke(smoke);
    smoke.object()->setLocalEulerAngles(kBackward);
    // Unlike playOnEnable, this leaves the system running but adding no particles, so a caller can
    // turn the smoke on and off by the one flag.
    smoke.emitting = false;
    smoke.rate = 5;
    smoke.inheritVelocity = 0.9f;
    smoke.drag = 0.8f;
    smoke.gravity = {0, 1.2f, 0};
    smoke.startSpeed = {0.5f, 0.5f};
    smoke.startSize = {2.5f, 2.5f};
    // Brings the large sizes that callers set down to the car's scale: 2.5 becomes about 0.09 and
    // 5 becomes 0.175.
    smoke.sizeScale = 0.035f;
    smoke.lifetime = {0.3f, 0.55f};
    smoke.startColors = {rgb(0xD8DCE4, 0.16f)};
  });
}

Ref<TrailRenderer> skidMark(Ref<Object> parent) {
  const auto mark = newObject("SkidMark", parent)->add<TrailRenderer>();
  mark->flat = true;
  mark->emitting = false;
  mark->blend = Blend::Alpha;
  mark->time = 4;
  mark->startWidth = mark->endWidth = 0.32f;
  mark->startColor = rgb(0x08080C, 0.65f);
  // The same colour with no alpha, so the old end of the mark fades out over its 4 seconds without
  // changing hue.
  mark->endColor = rgb(0x08080C, 0);
  return mark;
}

Ref<Object> damageSmoke(Ref<Object> parent) {
  const auto smoke = addEmitter(parent, "DamageSmoke", [](ParticleSystem& smoke) {
    makeSmoke(smoke);
    smoke.object()->setActive(false);
    smoke.rate = 40;
    smoke.inheritVelocity = 0.95f;
    smoke.drag = 0.35f;
    smoke.box = {0.7f, 0, 0.4f};
    smoke.drift = {0, 2, 0};
    smoke.spreadDegrees = 180;
    smoke.startSpeed = {0.2f, 0.9f};
    smoke.startSize = {0.4f, 0.6f};
    smoke.endScale = 2.4f;
    smoke.lifetime = {0.4f, 0.6f};
    smoke.startColors = {rgb(0x2A2A30, 0.55f), rgb(0x66666E, 0.5f), rgb(0x9A9AA2, 0.4f)};
  });
  return smoke->object();
}

// The tongues are a child of the ring and the light sits on the ring's own object, so one
// setActive() on the result switches all three.
Ref<Object> fireWheel(Ref<Object> car) {
  const auto ring = addEmitter(car, "FireWheel", [](ParticleSystem& ring) {
    makeFire(ring);
    ring.object()->setActive(false);
    ring.object()->setLocalPosition({0, 0.4f, 0.8f});
    // Drops the puff that makeFire has just set, so it has to come after that call.
    ring.texture = nullptr;
    ring.worldSpace = false;
    ring.rate = 520;
    ring.ringRadius = 2.1f;  // the road ahead shows through it
    ring.box = vec3(0.2f);
    ring.startSpeed = {-14, -5};
    ring.spreadDegrees = 6;
    ring.orbitalSpeedZ = 30;
    ring.stretchSeconds = 0.01f;
    ring.startSize = {0.25f, 0.55f};
    ring.endScale = 0.4f;
    ring.lifetime = {0.15f, 0.32f};
  });
  addEmitter(ring->object(), "Tongues", [](ParticleSystem& tongues) {
    makeFire(tongues);
    tongues.worldSpace = false;
    tongues.object()->setLocalPosition({0, 0, 0.6f});
    tongues.rate = 600;
    tongues.ringRadius = 2.25f;
    tongues.startSpeed = {-6, -2};
    tongues.spreadDegrees = 15;
    // Upward, so the tongues lick up from the ring: over 0.3 seconds it lifts them by about 0.27.
    tongues.gravity = {0, 6, 0};
    tongues.startSize = {0.6f, 0.95f};
    tongues.endScale = 0.5f;
    tongues.lifetime = {0.15f, 0.3f};
  });
  const auto light = ring->object()->add<Light>();
  light->color = rgb(0xFF8A30);
  light->intensity = 2.5f;
  light->range = 14;
  return ring->object();
}

Ref<Object> muzzleFlash(Ref<Object> parent) {
  const auto fire = addEmitter(parent, "MuzzleFlash", [](ParticleSystem& fire) {
    makeFire(fire);
    // Turns the steady fire into 12 sprites at once without looping, so another flash takes hiding
    // the object and showing it again.
    makeBurst(fire, 12);
    fire.object()->setActive(false);
    fire.worldSpace = false;
    fire.spreadDegrees = 180;
    fire.startSpeed = {1, 4};
    fire.startSize = {0.8f, 1.5f};
    fire.lifetime = {0.2f, 0.45f};
  });
  return fire->object();
}

Ref<Object> jammerTrail(Ref<Object> missile) {
  const auto smoke = addEmitter(missile, "JammerTrail", [](ParticleSystem& smoke) {
    makeSmoke(smoke);
    // The trail runs in real time, and the flame below is set to match, or the two would drift
    // apart in slow motion.
    smoke.unscaledTime = true;
    smoke.rate = 45;
    smoke.inheritVelocity = 1;  // the trail hangs behind the missile, and not behind the whole chase
    smoke.spreadDegrees = 180;
    smoke.startSpeed = {0.2f, 0.7f};
    smoke.startSize = {0.4f, 0.6f};
    smoke.lifetime = {0.6f, 0.9f};
    smoke.startColors = {rgb(0xE8ECF4, 0.6f)};
  });
  const auto flame = flameJet(smoke->object(), "Flame", rgb(0xFFB050), {1, 0.2f, 0, 0.3f}, 0);
  flame->sizeScale = 2;
  // Undoes the waiting that flameJet set up. The emitter is already awake by now, so playOnEnable
  // comes too late for this first start, and play() has to be called as well.
  flame->looping = flame->playOnEnable = flame->unscaledTime = true;
  flame->play();
  addGlow(smoke->object(), rgb(0xFF8A40), 3);
  return smoke->object();
}

}  // namespace cc::effects
