#pragma once

#include <optional>

#include "garage/garage_views.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace cc {

class AudioSource;
class BodyEffects;
class CarModifier;

// The pit lane's windows. They read, write and dress the selected car, whichever body the race car last drove in.
// A tap only previews; the window's apply button buys, and closes it.
class PitGarage : public Component {
 public:
  enum Window { kDecals, kUpgrades, kRims, kNeon, kPaint, kTint, kWindows };
  static Window windowOf(Look look);

  std::array<Ref<Object>, kWindows> garageExtWindows, garageExtSelected;
  std::array<LookWindow, kLooks.size()> lookWindows;  // these two by Look
  std::array<PriceFace, kLooks.size()> lockObjPrices;
  UpgradeWindow upgradeWindow;
  SpecPanel specs;
  Ref<Object> tiles;  // the upgrade window takes their place
  Ref<Text> goldCoinsTxt, silverCoinsTxt;
  Ref<Object> coinsUpdateParticales;
  Ref<Object> outOfResources;
  Ref<AudioSource> buttonSounds;
  AudioClip btnSounds, purchaseSound, deniedSound;

  // For the race car's own body, that of the selected car.
  void open(Ref<CarModifier> car);
  void closeWindows() { showWindow({}); }
  void GoToCarExtWindows(int no);
  // Drops what was only previewed.
  void ResetGarageCarSettings();

  void GoToCarDacels(int dacelNo) { preview(Look::Decal, dacelNo); }
  void GoToCarRimsChange(int rimNo);
  void GoToCarPainting(int paintNo) { preview(Look::Paint, paintNo); }
  void SetNeonLightsOnCar(int lightType) { preview(Look::Neon, lightType); }
  void SetCarWindowsTint(int lightType) { preview(Look::Tint, lightType); }

  void ApplyCarDecalsModifications() { apply(Look::Decal); }
  void ApplyCarRimModification() { apply(Look::Rims); }
  void ApplyCarPaintModifications() { apply(Look::Paint); }
  void ApplyNeonLightSetting() { apply(Look::Neon); }
  void ApplyCarWindowsTint() { apply(Look::Tint); }
  void GoToCarUpgrades(int upgradeOption);
  void CloseOutOfResourcessPanel() { outOfResources->setActive(false); }

 private:
  void showWindow(std::optional<int> no);
  void showUpgrades() const;
  void choose(Look look, int item);
  void preview(Look look, int item);
  // The race car keeps the rule for its paint.
  void wear(Look look, int item);
  void save(int car, Look look, int item);
  void apply(Look look);
  void acknowledge(Payment payment, std::string_view item);
  void GoToOutofResources();
  void ResetUIInfo(bool showParticales);
  Routine showCoinEffect();
  void PlayBtnSound();

  Ref<CarModifier> car_;
  Ref<BodyEffects> body_;
  int currentCar = 0;
  std::optional<int> open_;
  int chosenItem_ = 0;  // of the open window
  RoutineId coinEffect_{};
  bool isRimChanging = false;
  bool panelSoundPlaying = false;
};

}  // namespace cc
