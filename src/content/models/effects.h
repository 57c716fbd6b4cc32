#pragma once

#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"

// Ready-made particles and trails. Those that take a parent make a child of it and leave placing it to the caller.
namespace cc::effects {

// These play once and destroy themselves.
Prefab pickBurst(Color tint);  // rides with its parent
Prefab smashBlast();           // thrown down the road, to stay ahead of the car that caused it
Prefab roadHit();

// These wait for play(). Sparks and flames go on for a moment after the last call; tyre smoke lasts until stop().
Ref<ParticleSystem> sparks(Ref<Object> parent);
Ref<ParticleSystem> nosFlame(Ref<Object> exhaust);      // blue, toward the parent's -z
Ref<ParticleSystem> exhaustFlame(Ref<Object> exhaust);  // orange, toward the parent's -z
Ref<ParticleSystem> tyreSmoke(Ref<Object> parent);
Ref<ParticleSystem> confettiCannon(Ref<Object> parent);  // one shot along the parent's +z, in real time

// These wait for `emitting`.
Ref<ParticleSystem> exhaustSmoke(Ref<Object> exhaust);  // tuned for sizes of 2.5 to 5 and rates of 5 to 50
Ref<TrailRenderer> skidMark(Ref<Object> parent);        // keep it on the ground under the tyre

// These start hidden and run while their object is active.
Ref<Object> damageSmoke(Ref<Object> parent);  // belongs on the bonnet
Ref<Object> fireWheel(Ref<Object> car);       // the ring that orbits is the returned object's own ParticleSystem
Ref<Object> speedLines(Ref<Object> camera);
Ref<Object> goldenSpeedLines(Ref<Object> camera);
Ref<Object> confetti(Ref<Object> camera);
Ref<Object> muzzleFlash(Ref<Object> parent);

// Starts active: the flame and smoke behind a missile that flies along its parent's +z.
Ref<Object> jammerTrail(Ref<Object> missile);

}  // namespace cc::effects
