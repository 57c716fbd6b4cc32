#pragma once

#include <string_view>

// Shared with the sound maker, so it includes nothing of the game.
namespace cc {

enum class Sound {
  // Engine loops; `engineSpeed` below tells how fast each one runs.
  EngineIdle,
  EngineLowOn,
  EngineLowOff,
  EngineMediumOn,
  EngineMediumOff,
  EngineHighOn,
  EngineHighOff,
  EngineLimiter,
  EngineReversing,
  TrafficEngine,  // meant for pitch 1.5

  // The car.
  GearShift1,
  GearShift2,
  GearShift3,
  ExhaustPop1,
  ExhaustPop2,
  ExhaustPop3,
  BlowOff,     // a turbo's valve
  Nos,         // loop
  Turbo,       // loop, meant for pitch 2 to 3, above a 10 kHz high-pass
  Brake,       // loop
  Skid,        // loop
  TyreSqueal,  // loop
  Horn,        // loop
  Crash1,
  Crash2,
  Crash3,
  Wreck,  // a traffic car smashed by the fire wheel
  NearMiss,

  // Pick-ups.
  PickGoldCoin,
  PickSilverCoin,
  PickNos,
  PickGoldenNos,
  PickCard,
  PickFuel,
  PickHealth,
  PickFireBoost,
  PickGhost,
  PickShield,
  PickMagnet,
  PickMagicBox,  // also the word and season hunts
  PickSurprise,
  PickStar,

  // Races and the chase.
  CountdownBeep,
  CountdownGo,
  TimerWarning,  // loop
  Helicopter,    // loop
  Siren,         // loop
  Violation,     // a closed lane was hit
  JammerFire,
  JammerHit,
  PitEntry,
  Win,
  Lose,

  // The interface.
  Click,
  Back,
  Notice,
  PanelSlide,
  CameraJump,
  RimChange,
  UnlockStep,
  Stamp,
  Pop,
  Denied,
  Counting,  // loop
  LabelSlide,
  Typewriter,
  WheelTick,
  CoinGet,  // one coin of a count
  Purchase,
  Reward,
  LevelUp,

  Music,  // loop
};

// The engine speed at which each layer was synthesised, as a fraction of the red line. The note follows the tachometer
// when a layer's pitch is the car's fraction divided by the layer's. Coasting layers are 3 dB quieter.
namespace engineSpeed {
inline constexpr float kIdle = 0.15f;
inline constexpr float kLow = 0.35f;
inline constexpr float kMedium = 0.6f;
inline constexpr float kHigh = 0.85f;
inline constexpr float kLimiter = 1;
inline constexpr float kReversing = 0.5f;
}  // namespace engineSpeed

struct SoundFile {
  Sound sound;
  std::string_view name;
  bool loops = false;
};

// In the order of the enumeration.
inline constexpr SoundFile kSoundFiles[] = {
    {Sound::EngineIdle, "engine_idle", true},
    {Sound::EngineLowOn, "engine_low_on", true},
    {Sound::EngineLowOff, "engine_low_off", true},
    {Sound::EngineMediumOn, "engine_medium_on", true},
    {Sound::EngineMediumOff, "engine_medium_off", true},
    {Sound::EngineHighOn, "engine_high_on", true},
    {Sound::EngineHighOff, "engine_high_off", true},
    {Sound::EngineLimiter, "engine_limiter", true},
    {Sound::EngineReversing, "engine_reversing", true},
    {Sound::TrafficEngine, "traffic_engine", true},
    {Sound::GearShift1, "gear_shift_1"},
    {Sound::GearShift2, "gear_shift_2"},
    {Sound::GearShift3, "gear_shift_3"},
    {Sound::ExhaustPop1, "exhaust_pop_1"},
    {Sound::ExhaustPop2, "exhaust_pop_2"},
    {Sound::ExhaustPop3, "exhaust_pop_3"},
    {Sound::BlowOff, "blow_off"},
    {Sound::Nos, "nos", true},
    {Sound::Turbo, "turbo", true},
    {Sound::Brake, "brake", true},
    {Sound::Skid, "skid", true},
    {Sound::TyreSqueal, "tyre_squeal", true},
    {Sound::Horn, "horn", true},
    {Sound::Crash1, "crash_1"},
    {Sound::Crash2, "crash_2"},
    {Sound::Crash3, "crash_3"},
    {Sound::Wreck, "wreck"},
    {Sound::NearMiss, "near_miss"},
    {Sound::PickGoldCoin, "pick_gold_coin"},
    {Sound::PickSilverCoin, "pick_silver_coin"},
    {Sound::PickNos, "pick_nos"},
    {Sound::PickGoldenNos, "pick_golden_nos"},
    {Sound::PickCard, "pick_card"},
    {Sound::PickFuel, "pick_fuel"},
    {Sound::PickHealth, "pick_health"},
    {Sound::PickFireBoost, "pick_fire_boost"},
    {Sound::PickGhost, "pick_ghost"},
    {Sound::PickShield, "pick_shield"},
    {Sound::PickMagnet, "pick_magnet"},
    {Sound::PickMagicBox, "pick_magic_box"},
    {Sound::PickSurprise, "pick_surprise"},
    {Sound::PickStar, "pick_star"},
    {Sound::CountdownBeep, "countdown_beep"},
    {Sound::CountdownGo, "countdown_go"},
    {Sound::TimerWarning, "timer_warning", true},
    {Sound::Helicopter, "helicopter", true},
    {Sound::Siren, "siren", true},
    {Sound::Violation, "violation"},
    {Sound::JammerFire, "jammer_fire"},
    {Sound::JammerHit, "jammer_hit"},
    {Sound::PitEntry, "pit_entry"},
    {Sound::Win, "win"},
    {Sound::Lose, "lose"},
    {Sound::Click, "click"},
    {Sound::Back, "back"},
    {Sound::Notice, "notice"},
    {Sound::PanelSlide, "panel_slide"},
    {Sound::CameraJump, "camera_jump"},
    {Sound::RimChange, "rim_change"},
    {Sound::UnlockStep, "unlock_step"},
    {Sound::Stamp, "stamp"},
    {Sound::Pop, "pop"},
    {Sound::Denied, "denied"},
    {Sound::Counting, "counting", true},
    {Sound::LabelSlide, "label_slide"},
    {Sound::Typewriter, "typewriter"},
    {Sound::WheelTick, "wheel_tick"},
    {Sound::CoinGet, "coin_get"},
    {Sound::Purchase, "purchase"},
    {Sound::Reward, "reward"},
    {Sound::LevelUp, "level_up"},
    {Sound::Music, "music", true},
};

}  // namespace cc
