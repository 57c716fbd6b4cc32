#pragma once

#include "platform/scene/component.h"

namespace cc {

// The ears. The one enabled last hears; with none, sounds are heard from the camera on screen.
class AudioListener : public Component {
 public:
  static void setVolume(float volume);
  static float volume();
  static void setPaused(bool paused);
  static bool paused();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Adds reverberation to spatial sounds while the listener is within `radius`.
class ReverbZone : public Component {
 public:
  enum class Preset { Off, Street, Tunnel, Garage };

  Preset preset = Preset::Off;
  float radius = 50;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace cc
