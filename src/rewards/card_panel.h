#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/store/store.h"

namespace cc {

class QJ_GameOverPanel;
class Text;

// Turns over the card that was picked up in an endless run, banks it, counts it out coin by coin and hands over to the
// results. Its object has an Animator, whose cues call the public methods, and an AudioSource.
class CardPanel : public Component {
 public:
  struct Prize {
    Ref<Text> label;       // the coins still to be counted
    Ref<Object> coinAnim;  // shown while they are
    int coins = 0;
  };

  Ref<QJ_GameOverPanel> gameOverPanel;
  Ref<Object> card;
  Ref<Object> flipCard;
  Ref<Object> BlueGlow;
  Ref<Object> tapToClaimLabel;
  AudioClip coinPickUp;
  Prize gold;
  Prize silver;

  void EnableBlueGlow();
  void OnFlip();
  void OnFlipEnd();
  void EnableTapToClaim();
  void UncoverFlare() { startRoutine(payOut()); }

 private:
  void Start() override;
  void OnDisable() override;
  Routine payOut();
  SavedKey<int> walletOf(const Prize& prize) const;
  void countCoin(Prize& prize);
};

}  // namespace cc
