#pragma once

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/curve.h"

namespace cc {

class WVB_CarControllerV3;

// A car's engine note: loops made at several engine speeds, faded and pitched to follow the tachometer.
class VorantEngineSound : public Component {
 public:
  enum class EngineShake { Off, Random, AllwaysOn };

  struct Layer {
    enum class Plays { Always, OnThrottle, OffThrottle, AtLimiter, InReverse };

    AudioClip clip;
    Plays plays;
    Curve volume;  // both over the engine speed, as a fraction of the red line
    Curve pitch;
    Ref<AudioSource> source;
  };

  Ref<WVB_CarControllerV3> carController;
  std::vector<Layer> layers;
  float masterVolume = 1;
  float pitchMultiplier = 1;
  float optimisationLevel = 0.01f;  // a layer this quiet does not play
  float minDistance = 20;
  float maxDistance = 50;
  float gasPedalSimSpeed = 5.5f;
  bool useRPMLimit = true;
  bool enableReverseGear = true;
  ReverbZone::Preset reverbZoneSetting = ReverbZone::Preset::Off;
  EngineShake engineShakeSetting = EngineShake::Off;  // a wobble of the note
  float shakeVolumeChange = 0.5f;

  float gasPedalValue = 1;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool mayPlay() const;
  bool gasPedalPressing() const;
  float wobble() const;
  float weightOf(Layer::Plays plays) const;
  void OnWreck();
  void OnWreckOff();
  void stopSound();
  void startSound();

  float defaultMasterVolume = 1;
  bool checkPoint = false;  // the player is in the pit lane
};

}  // namespace cc
