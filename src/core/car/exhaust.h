#pragma once

#include "platform/scene/component.h"

namespace cc {

class AudioSource;
class Light;
class ParticleSystem;
class TrailRenderer;
class WVB_CarControllerV3;

// What the two exhaust effects share: the flames' lights and their sound.
class ExhaustEffect : public Component {
 public:
  std::vector<Ref<Light>> flameLight;

 protected:
  void Start() override;
  // A fraction of 1 sets the intensity outright.
  void easeLights(float intensity, float fraction) const;
  void silence() const;

  Ref<WVB_CarControllerV3> carController;  // empty while the effect is on its way out
  Ref<AudioSource> flameSource;            // only with flame lights
};

// Smoke at low speed, and flames while the car boosts or waits for the start.
class WVB_Exhaust : public ExhaustEffect {
 public:
  Ref<ParticleSystem> particle;
  std::vector<Ref<TrailRenderer>> FlameNew;  // streaks that the flames leave
  Ref<ParticleSystem> FlameNew2;             // bursts kept going while the flames are on, for a car without streaks
  bool IsShiftSound = false;                 // play the NOS sound

 private:
  void LateUpdate() override;
  void puffSmoke() const;
  void burn(bool runStarted);
  void easeTrails(float seconds, float fraction) const;

  bool Once = false;  // the lights have reached full strength in this boost
};

// A flash and a pop from the exhaust at each gear change.
class WVB_ChangeGear : public ExhaustEffect {
 public:
  bool isShiftSound = false;

 private:
  void Start() override;
  void Update() override;
};

}  // namespace cc
