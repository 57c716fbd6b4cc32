#pragma once

#include <array>

#include "platform/scene/component.h"

namespace cc {

class Animator;
class GUI_GameOver;

// Asks for one to five stars. Four or five lead to the store page, fewer to a feedback mail. It sits on its panel.
class GUI_RateUs : public Component {
 public:
  static constexpr int kStars = 5;

  bool isMainMenu = false;
  Ref<Animator> animator;  // draws the eye to the stars until one is touched
  Ref<GUI_GameOver> gUI_GameOver;
  Ref<Object> rateUsButton;
  Ref<Object> laterButton;
  std::array<Ref<Object>, kStars> starFills;
  bool IsOpenLink = false;

  void ShowRateUsPanel();
  // From 1. An empty star fills the row up to itself; a filled one empties it from itself on.
  void StarClick(int star);
  void RateButton();
  void LaterButton();
  void DontAskAgain();

 private:
  void OnEnable() override;
  void OnDisable() override { laterButton->setActive(false); }
  Routine OnLater();
  void RateUS() const;
  void close();
};

}  // namespace cc
