#pragma once

#include "garage/car_choices.h"
#include "platform/tween/tween.h"

namespace cc {

// One car on the menu's stand. It writes its car's first values when it wakes, and shows the saved looks and previews.
class CarModifierMainMenu : public Component {
 public:
  int carIndex = 0;
  CarLooks looks;

  // Ends every preview.
  void showSavedLooks();
  // Paint and neon fade in; the others change at once.
  void preview(Look look, int item);

 private:
  void Awake() override;
  void SettingUpPlayerPrefs() const;
  void SetColor(Color finalColor);
  void fadeNeon(int neon);

  Tween paintFade_;
  Tween neonFade_;
};

}  // namespace cc
