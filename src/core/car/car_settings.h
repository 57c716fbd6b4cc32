#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/input/input.h"

namespace cc {

// What all cars share, from assets/car_settings.toml.
struct WVB_Settings {
  enum class ControllerType { Keyboard, Mobile, Custom };
  enum class BehaviorType { Vantor, Custom };  // Vantor: arcade handling, whatever the car asks for
  enum class UIType { UI, None };              // None: no tachometer on the screen

  // Read at the first call; changes last until the game closes.
  static WVB_Settings& Instance();

  ControllerType controllerType = ControllerType::Mobile;
  BehaviorType behaviorType = BehaviorType::Vantor;
  UIType uiType = UIType::UI;
  bool useAccelerometerForSteering = false;
  bool useSteeringWheelForSteering = false;
  float UIButtonSensitivity = 0;  // per second
  float UIButtonGravity = 0;
  float gyroSensitivity = 0;

  bool useAutomaticGear = true;
  bool runEngineAtAwake = true;
  bool autoReverse = false;
  bool overrideFixedTimeStep = false;
  float fixedTimeStep = 0;
  float maxAngularVelocity = 0;
  // The least steering lock at low speed: enough to cross at the speed below, but never more than this.
  float slowSteerAngle = 0;  // degrees
  float slowSideSpeed = 0;   // metres per second
  // Both that and the rear wheels' steering with the front ones, which lets the car crab across a lane, are whole up to
  // half of this speed and fade out by this speed.
  float slowHelpersUntil = 0;  // km/h

  bool dontUseAnyParticleEffects = false;
  bool useLightsAsVertexLights = true;
  bool useTelemetry = false;

  std::vector<AudioClip> gearShiftingClips, crashClips, exhaustFlameClips;
  AudioClip NOSClip, turboClip, brakeClip, skidClip;
  float maxGearShiftingSoundVolume = 0;
  float maxCrashSoundVolume = 0;
  float maxBrakeSoundVolume = 0;

  // For the Keyboard controller type.
  const char* verticalInput = "Vertical";
  const char* horizontalInput = "Horizontal";
  Key handbrakeKB = Key::B;
  Key boostKB = Key::Space;
  Key lowBeamHeadlightsKB = Key::L;
  Key highBeamHeadlightsKB = Key::H;
  Key startEngineKB = Key::I;
  Key leftIndicatorKB = Key::Z;
  Key rightIndicatorKB = Key::X;
  Key NGear = Key::N;
  Key shiftGearUp = Key::E;
  Key shiftGearDown = Key::Q;
};

}  // namespace cc
