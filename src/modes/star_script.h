#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace cc {

class AudioSource;

// The star of the star challenges. It comes down the road towards the car.
class StarScript : public Component {
 public:
  static constexpr float kSpeed = 10;  // metres a second

  static inline Event<> OnStarCollected;

  Ref<AudioSource> starSound;
  Prefab startPickUpParticles;

 private:
  void Update() override;
  void OnTriggerEnter(Ref<Collider> other) override;

  bool collected_ = false;
};

}  // namespace cc
