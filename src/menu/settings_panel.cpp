/*
 * Moves the volume and driving options between the saved values, the panel's controls and the
 * running game. Opening loads the controls from the saves, the sliders change the sound as they
 * move, applying writes everything back, and closing returns the sound to the saved volumes.
 */
#include "menu/settings_panel.h"

#include "core/audio_manager.h"
#include "core/car/car_settings.h"
#include "core/saved_keys.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/render/screen.h"
#include "platform/ui/control.h"

namespace cc {
namespace {

constexpr int kTilt = 0, kButtons = 1;

// A saved value outside 0 to 1 is pulled to the nearer end, so 1.4 plays at 1.
float savedVolume() { return clamp01(saved::VOLUME.get(AudioManager::kFirstVolume)); }
float savedMusicVolume() { return clamp01(saved::MusicVolume.get(AudioManager::kFirstMusicVolume)); }

void setMusicVolume(float volume) {
  if (AudioManager::Instance) AudioManager::Instance->audioSource->volume = volume;
}

}  // namespace

void applySavedVolumes() {
  AudioListener::setVolume(savedVolume());
  setMusicVolume(savedMusicVolume());
}

// An index that matches no indicator turns them all off but is still kept in chosen.
void SettingsPanel::Choice::choose(int index) {
  chosen = index;
  for (int i = 0; i < int(indicators.size()); ++i) indicators[i]->setActive(i == index);
}

void SettingsPanel::GoToSettings() {
  saved::VOLUME.setIfAbsent(AudioManager::kFirstVolume);
  saved::MusicVolume.setIfAbsent(AudioManager::kFirstMusicVolume);
  showSavedVolumes();
  qualitySettings.choose(saved::QUALITY.index(screen::kQualityLevels));
  difficultySettings.choose(saved::Difficulty.index(difficultySettings.indicators.size()));
  // Any saved value but tilt selects the buttons, so a saved 5 becomes 1, and applyChoices below
  // stores that 1.
  steeringSettings.choose(saved::ControllerType.get(kButtons) == kTilt ? kTilt : kButtons);
  throttleSettings.choose(saved::AccType.get() != 0);
  applyChoices();
  menu->slideIn(Panel::Settings, MainMenuScript::panelLeftAxis);
}

void SettingsPanel::UpdateVolume() { AudioListener::setVolume(volumeSlider->value()); }
void SettingsPanel::UpdateMusicVolume() { setMusicVolume(musicSlider->value()); }

// The listener and music need no update here, because the sliders have already set them.
void SettingsPanel::ApplySettings() {
  saved::MusicVolume.set(musicSlider->value());
  saved::VOLUME.set(volumeSlider->value());
  applyChoices();
  menu->slideOut(Panel::Settings, MainMenuScript::panelRightAxis);
}

// Choices of quality, difficulty, steering and throttle that were not applied live on only in
// chosen, which the next GoToSettings overwrites from the saves.
void SettingsPanel::CloseSettings() {
  showSavedVolumes();
  menu->slideOut(Panel::Settings, MainMenuScript::panelLeftAxis);
}

void SettingsPanel::showSavedVolumes() {
  volumeSlider->setValue(savedVolume());
  musicSlider->setValue(savedMusicVolume());
  applySavedVolumes();
}

void SettingsPanel::applyChoices() {
  screen::setQualityLevel(qualitySettings.chosen);
  saved::QUALITY.set(qualitySettings.chosen);
  saved::Difficulty.set(difficultySettings.chosen);
  saved::ControllerType.set(steeringSettings.chosen);
  saved::AccType.set(throttleSettings.chosen);
  WVB_Settings::Instance().useAccelerometerForSteering = steeringSettings.chosen == kTilt;
}

}  // namespace cc
