#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"
#include "platform/ui/sprite.h"
#include "rewards/run_payout.h"

namespace cc {

class AudioSource;
class Button;
class CountAnimation;
class GUI_RateUs;
class Image;
class QJ_PlayerHandler;
class Text;

// The results of a run: counts its figures up, pays it once, and leads on to the next run or the menu.
class GUI_GameOver : public Component {
 public:
  static constexpr int kLevelExperience = 2000;
  static constexpr int kLevelUpSilver = 20;

  // One figure of the run and the coins that it earns. `root` and `bonus` start hidden.
  struct Row {
    Ref<Object> root;
    Ref<Text> title;
    Ref<Image> icon;
    Ref<Text> value;
    Ref<Object> unit;
    Ref<Object> bonus;
    Ref<CountAnimation> bonusCount;
  };

  Ref<AudioSource> slideSound;
  Ref<AudioSource> levelUpSound;
  Ref<Text> headingText;
  Ref<Text> playAgain;

  Ref<Object> screen01;  // the figures
  std::array<Row, RunPayout::kRows> rows;
  std::array<Sprite, 3> iconImage;  // of a drag race's three lower rows
  Ref<CountAnimation> scoreCount;
  Ref<Text> totalScoreText;

  Ref<Object> totalRow;
  Ref<CountAnimation> totalMoneyCount;
  Ref<Object> coinShower;
  Ref<Object> bottomButtons;
  Ref<Object> doubleCoinsButton;
  Ref<CountAnimation> doubleMoneyCount;
  Ref<Text> bonusText;
  Ref<Object> shareButton;

  Ref<Text> experiencePointsGainedText;
  Ref<Image> xpFillBar;
  Ref<Object> screen04;  // the level-up page, with its three parts
  Ref<Object> MainXPPanel;
  Ref<Button> playAdButton;
  Ref<Text> failAdText;
  Ref<Object> offerPanel;
  Ref<GUI_RateUs> rateUsPanel;

  int rand = 2;  // what an ad multiplies this run's coins by
  int experiencePointsGained = 0;

  // results_screen.cpp
  void ShowPanel();
  void ShowButons();
  void PlayAgainButton();
  void MainMenuButton();
  void GarageEvent();

  // results_pages.cpp
  void ClaimXP();
  void WatchVideoAD();
  void Vexoreward();
  void VexoFailed();
  void CloseXPDialog();
  void ShowOffers();
  void ShowRateUS();

 private:
  // results_screen.cpp
  void OnEnable() override;
  void Start() override;
  void Update() override;
  Routine PlayScreen01();
  Routine PlayScreen02();
  Routine ShowBottomButtons();
  void creditScore();
  void showFigures();
  void creditCoins();
  int CalculateExperiencePointsGained();
  void doubleScore();
  void multiplyCoins();

  // results_pages.cpp
  Routine SetPlayerLevel();
  void suggestNextStep();
  bool spendLevel();
  Routine HideXPPanel();

  static inline Static<bool> ratingAsked{false};  // in this launch

  Ref<QJ_PlayerHandler> thisPlayer;
  RunPayout payout;
  int score = 0;
  bool shown = false;
  bool scoreDoubled = false;
  bool coinsMultiplied = false;
  bool levelUpAnswered = false;
  bool nextStepSuggested = false;
};

}  // namespace cc
