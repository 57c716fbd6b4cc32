#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "world/lane_bag.h"
#include "world/power_up_bar.h"

namespace cc {

class AudioSource;
class QJ_PlayerHandler;
class Text;

// A kind of pick-up: its prepared object, and what is seen and heard when it is taken.
struct PickUpKind {
  Prefab prefab;
  Prefab particles;
  AudioClip clip;
};

// What the two spawners share: the lane bag, the pick effects, the coin credit and the fire and magnet bars.
class Spawner : public Component {
 public:
  bool isPickups = true;
  PickUpKind goldCoin, silverCoin, booster, health, card, magnet, fireBoost;
  AudioClip WreckAudio;
  Ref<AudioSource> audioSource;
  Ref<Text> goldCoinText;
  Ref<Text> silverCoinText;
  PowerUpBar fireBoostBar, magnetBar;

  int goldPickCounter = 0;
  int silverPickCounter = 0;

 protected:
  static constexpr float kCoinSpacing = 3;

  void OnEnable() override;
  // Clears the counters and reports the start; false, and the component is switched off, without `isPickups`.
  bool beginRun();
  // The player's car while it is in a run that has started and is not over.
  Ref<QJ_PlayerHandler> drivingPlayer() const;
  void tickSharedBars(const QJ_PlayerHandler& player);

  static float playerZ();
  static Ref<Object> place(const Prefab& prefab, float x, float z);
  Ref<Object> placeAhead(const Prefab& prefab, float distance);
  void placeCoinRow(int coins, float x, float z);
  void playPick(const PickUpKind& kind, Ref<Object> met, float lift = 0);

  virtual int goldPerCoin() const { return 1; }
  virtual float goldParticleLift() const { return 0; }

  LaneBag lanes;

 private:
  void OnGoldCoinPicked(Ref<Object> met);
  void OnSilverCoinPicked(Ref<Object> met);
  void OnBoosterPicked(Ref<Object> met) { playPick(booster, met); }
  void OnHealthPicked(Ref<Object> met) { playPick(health, met); }
  void OnCardPicked(Ref<Object> met);
  void OnFireBoostPicked(Ref<Object> met);
  void OnFireBoostOff() { fireBoostBar.hide(); }
  void OnMagnetPicked(Ref<Object> met);
  void OnMagnetOff() { magnetBar.hide(); }
  void playWreck();
  void IncrementGoldCoin();
  void IncrementSilverCoin();
};

}  // namespace cc
