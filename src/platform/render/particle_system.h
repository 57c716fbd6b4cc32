#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace cc {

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
  float duration = 1;                 // seconds of emission when not looping
  bool destroysObjectWhenDone = false;
  bool worldSpace = true;             // false: the particles ride with the object
  bool unscaledTime = false;
  int maxParticles = 200;

  bool emitting = true;
  float rate = 10;  // per second
  int burst = 0;    // at each play()
  vec3 box{0};      // size of the volume that they start in
  float ringRadius = 0;  // they start on this circle about the forward axis
  float spreadDegrees = 15;  // half angle of the cone; 180 is every way

  Range lifetime{1, 1};
  Range startSpeed{1, 1};
  Range startSize{1, 1};
  Range spin{0, 0};  // degrees per second
  std::vector<Color> startColors{Color(1)};  // one is drawn per particle
  Color endTint{1, 1, 1, 0};                 // multiplies the start colour by the end of its life
  float endScale = 1;
  vec3 gravity{0};
  float drag = 0;            // per second
  float orbitalSpeedZ = 0;   // radians per second about the forward axis
  float stretchSeconds = 0;  // above 0: a streak as long as that much travel

  void play();
  // Living particles finish their lives.
  void stop();
  bool isPlaying() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace cc
