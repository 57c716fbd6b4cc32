/*
 * Loads the settings that all cars share, checks them and hands them out. Values pass from the
 * table through readSettings and readSounds into LoadedSettings, a system held by the engine.
 * Instance returns a reference into it, so what one caller changes, the others see.
 */
#include "core/car/car_settings.h"

#include "platform/scene/engine.h"
#include "platform/store/table.h"

namespace cc {
namespace {

std::vector<AudioClip> readClips(const Table& table, std::string_view key) {
  std::vector<AudioClip> clips;
  // Keeps the order of the table; an empty list gives no clips, which playOneOf accepts.
  for (const std::string& name : table.texts(key)) clips.push_back(AudioClip::load(name));
  return clips;
}

void readSounds(const Table& table, WVB_Settings& settings) {
  settings.gearShiftingClips = readClips(table, "gear_shifts");
  settings.crashClips = readClips(table, "crashes");
  settings.exhaustFlameClips = readClips(table, "exhaust_flames");
  settings.NOSClip = AudioClip::load(table.text("nos"));
  settings.turboClip = AudioClip::load(table.text("turbo"));
  settings.brakeClip = AudioClip::load(table.text("brake"));
  settings.skidClip = AudioClip::load(table.text("skid"));
  settings.maxGearShiftingSoundVolume = table.number("gear_shift_volume");
  settings.maxCrashSoundVolume = table.number("crash_volume");
  settings.maxBrakeSoundVolume = table.number("brake_volume");
}

WVB_Settings readSettings(const Table& table) {
  // These initialisers must follow the order in which WVB_Settings declares its fields. Each list
  // of choices must follow its enum, since the position is cast: Mobile comes second in both.
  // Fields not named here, such as the keys, keep their defaults.
  WVB_Settings settings{
      .controllerType = WVB_Settings::ControllerType(table.choice("controller", {"Keyboard", "Mobile", "Custom"})),
      .behaviorType = WVB_Settings::BehaviorType(table.choice("behaviour", {"Vantor", "Custom"})),
      .uiType = WVB_Settings::UIType(table.choice("ui", {"UI", "None"})),
      .UIButtonSensitivity = table.number("button_sensitivity"),
      .UIButtonGravity = table.number("button_gravity"),
      .gyroSensitivity = table.number("tilt_sensitivity"),
      .useAutomaticGear = table.flag("automatic_gears"),
      .runEngineAtAwake = table.flag("start_engines"),
      .autoReverse = table.flag("auto_reverse"),
      .overrideFixedTimeStep = table.flag("override_physics_step"),
      .fixedTimeStep = table.number("physics_step"),
      .maxAngularVelocity = table.number("max_angular_velocity"),
      .slowSteerAngle = table.number("slow_steer_angle"),
      .slowSideSpeed = table.number("slow_side_speed"),
      .slowHelpersUntil = table.number("slow_helpers_until"),
      .dontUseAnyParticleEffects = !table.flag("particles"),
      .useLightsAsVertexLights = table.flag("vertex_lights"),
      .useTelemetry = table.flag("telemetry"),
  };
  table.expect(settings.fixedTimeStep > 0, "physics_step", "a time above 0");
  // slowSteerAngle() relies on this: it returns early up to this speed, so past that point its
  // divisor is above 0 and the ratio given to asin stays below 1.
  table.expect(settings.slowSideSpeed > 0, "slow_side_speed", "a speed above 0");
  // slowShare() divides by this.
  table.expect(settings.slowHelpersUntil > 0, "slow_helpers_until", "a speed above 0");
  readSounds(table.table("sounds"), settings);
  return settings;
}

struct LoadedSettings : System {
  // The member's initialiser does the loading, so the file is read when the system is created.
  WVB_Settings settings = readSettings(Table::load("car_settings.toml"));
};

}  // namespace

WVB_Settings& WVB_Settings::Instance() { return engine().system<LoadedSettings>().settings; }

}  // namespace cc
