#pragma once

#include <optional>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace cc {

class SpriteBatch;

// Sprites thrown along the object's forward axis. Particles draw their chance from a generator of their own, so
// that looks never change a run.
class ParticleSystem : public Component {
 public:
  struct Range {
    float least;
    float most;
  };

  TexturePtr texture;  // empty: a soft dot
  Blend blend = Blend::Additive;
  bool playOnEnable = true;
  bool looping = true;
  float duration = 1;  // seconds of emission when not looping
  bool destroysObjectWhenDone = false;
  bool worldSpace = true;  // false: the particles ride with the object
  bool unscaledTime = false;
  int maxParticles = 200;

  bool emitting = true;
  float rate = 10;           // per second
  int burst = 0;             // at each play()
  vec3 box{0};               // size of the volume that they start in
  float ringRadius = 0;      // they start on this circle about the forward axis
  float spreadDegrees = 15;  // half angle of the cone; 180 is every way

  Range lifetime{1, 1};
  Range startSpeed{1, 1};
  Range startSize{1, 1};
  Range spin{0, 0};                          // degrees per second
  std::vector<Color> startColors{Color(1)};  // one is drawn per particle
  Color endTint{1, 1, 1, 0};                 // multiplies the start colour by the end of its life
  float endScale = 1;
  vec3 gravity{0};
  float drag = 0;            // per second
  float orbitalSpeedZ = 0;   // radians per second about the forward axis, for particles that ride
  float stretchSeconds = 0;  // above 0: a streak as long as that much travel

  vec3 drift{0};              // added to every start velocity, along the object's axes
  float inheritVelocity = 0;  // share of the root object's velocity that a world-space particle starts with
  float sizeScale = 1;        // metres per unit of size
  float fadeIn = 0;           // share of its life
  float cover = 0;            // how much additive particles also hide, which keeps their colour against a bright sky
  float flutter = 0;          // turns per second about its own axis, as paper does

  // While it is emitting already, this only starts its duration again.
  void play();
  // Living particles finish their lives.
  void stop();
  bool isPlaying() const;
  int particleCount() const { return int(particles_.size()); }

  void draw(SpriteBatch& batch) const;

 private:
  struct Particle {
    dvec3 position;
    vec3 velocity;
    Color color;
    float size, angle, spin, age, lifetime;
  };

  int order() const override { return kLate * 2; }
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void trackCarrier(float seconds);
  void emitDue(float seconds);
  void emit(float secondsAgo);
  void advance(Particle& particle, float seconds) const;
  float pick(Range range);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool burstDue_ = false;
  float elapsed_ = 0;
  float owed_ = 0;  // the fraction of a particle carried over to the next frame
  uint32_t chance_ = 0;
  std::optional<dvec3> carrierPosition_;
  vec3 carrierVelocity_{0};
};

}  // namespace cc
