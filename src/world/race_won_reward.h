#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/event.h"

namespace cc {

class AudioSource;
class Text;
class TweenAnimation;

// The coin panel of a won race: it draws a purse and counts it down, a coin at each step of its two tweens.
class EndlessRaceWonReward : public Component {
 public:
  static inline Event<> OnGetGoldCoin;
  static inline Event<> OnGetSilverCoin;

  Ref<Text> goldCoins;
  Ref<Text> SilverCoins;
  Ref<TweenAnimation> goldAnimation;  // each loops for ever, on an object of its own
  Ref<TweenAnimation> silverAnimation;
  // The gold that the race pays elsewhere, which the panel counts out in its place; 0 draws a purse for show.
  int paidGold = 0;
  AudioClip CoinGet;
  Ref<AudioSource> audioSource;

  void OnStepCompleteGold();
  void OnStepCompleteSilver();

 private:
  void OnEnable() override;
  void OnDisable() override;
  bool payOne(int& coinsLeft, Text& label, TweenAnimation& animation);

  int totalGoldCoins = 0;
  int totalsilverCoins = 0;
};

}  // namespace cc
