#pragma once

#include "platform/scene/event.h"
#include "platform/ui/image.h"

namespace cc {

class Button;
class GUI_GameOver;
class Text;

// Announces a crash, offers a revive for a moment, and hands a finished run over to the results.
class QJ_GameOverPanel : public Component {
 public:
  static constexpr int kRevivePrice = 5;           // silver coins
  static constexpr float kLettersSeconds = 0.48f;  // the banner takes this long to land
  static constexpr float kOfferSeconds = 1.15f;

  static inline Ref<QJ_GameOverPanel> instance;
  static inline Event<> OnCrashed;
  static inline Event<> OnRevive;
  static inline Event<> OnCancelRevive;

  Ref<GUI_GameOver> gameOverPanel;
  Ref<Object> cardPanel;
  std::vector<Ref<Object>> offUI;  // hidden when the run is over

  Ref<Image> collisionImage;  // the banner's backdrop
  Ref<Object> bannerLetters;  // carries the banner's tween
  std::vector<Ref<Image>> CrashText;
  std::vector<Sprite> CrashSprite;
  std::vector<Sprite> BustedSprite;

  Ref<Object> reviveDialog;
  Ref<Object> freeReviveBtn;
  Ref<Object> ReviveCoin;
  Ref<Button> playAdButton;
  Ref<Object> CancelButton;
  Ref<Text> revivePanelReasonTxt;

  void reviveButtonsSettings();
  void FreeReviveBtnFunction();
  void DetectCoinOnRevive();
  void WatchVideoAD();
  void Vexoreward();
  void VexoFailed();
  void OnReviveComplete();
  void OnCancelReviveEndless();
  // Opens the results; the card reward calls it when it closes.
  void ShowPanel();

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;

  Routine WaitToShowTextPanel();
  Routine WaitToShowRevivePanel();
  void spellBanner(const std::vector<Sprite>& letters);
  void closeOffer();
  void DisplayResults();
  bool cardWaits() const;
  Routine ShowCard();
  Routine WaitForSomeTime();

  RoutineId offerRoutine{};
  bool offerOpen = false;
  bool resultsOpened = false;
};

}  // namespace cc
