#pragma once

#include "menu/main_menu.h"

namespace cc {

// Lets the listener and the music play at the saved volumes.
void applySavedVolumes();

// The volumes act while their sliders move; nothing is saved until the apply button.
class SettingsPanel : public MenuFeature {
 public:
  // A row of radio buttons.
  struct Choice {
    std::vector<Ref<Object>> indicators;
    int chosen = 0;

    void choose(int index);
  };

  Ref<Slider> volumeSlider;
  Ref<Slider> musicSlider;
  Choice qualitySettings;
  Choice difficultySettings;
  Choice steeringSettings;  // tilt, buttons
  Choice throttleSettings;  // automatic, pedal

  void GoToSettings();
  void UpdateVolume();
  void UpdateMusicVolume();
  void ApplySettings();
  void CloseSettings();

 private:
  void showSavedVolumes();
  void applyChoices();
};

}  // namespace cc
