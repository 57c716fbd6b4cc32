#pragma once

#include "content/models/effects.h"

// What the effects are put together from.
namespace cc::effects {

using Setup = std::function<void(ParticleSystem&)>;

// A child whose particles are set up before they wake.
Ref<ParticleSystem> addEmitter(Ref<Object> parent, std::string name, const Setup& setup);

// White shapes, for the particles' colours to tint.
TexturePtr puffTexture();
TexturePtr starTexture();
TexturePtr ringTexture();
TexturePtr paperTexture();

// Starting points that the effects adjust.
void makeSmoke(ParticleSystem& smoke);
void makeSparks(ParticleSystem& sparks);
void makeFire(ParticleSystem& fire);
void makeBurst(ParticleSystem& particles, int count);

}  // namespace cc::effects
