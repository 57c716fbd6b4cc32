/*
 * Shows one car in the menu and moves it between its saved looks and previews. Waking fills gaps
 * in the save first, then dresses the model from it. Previews touch only the model, so
 * showSavedLooks() can undo them by reading the save again.
 */
#include "garage/car_modifier_main_menu.h"

#include "garage/car_save_keys.h"
#include "garage/car_table.h"
#include "garage/saved_looks.h"

namespace cc {
namespace {

constexpr float kFadeSeconds = 1;

Tween fadeColor(Ref<Entity> owner, Color from, Color to, std::function<void(Color)> show) {
  // Blends linearly: after half a second t is 0.5 and the colour lies midway. Colours and callback
  // are captured by value because the tween outlives this call.
  return tween::value(owner, 0, 1, kFadeSeconds, [=](float t) { show(glm::mix(from, to, t)); }).ease(Ease::Linear);
}

}  // namespace

void CarModifierMainMenu::Awake() {
  SettingUpPlayerPrefs();
  showSavedLooks();
}

void CarModifierMainMenu::SettingUpPlayerPrefs() const {
  const CarSpec& spec = at(carTable().cars, carIndex);
  const CarSaveKeys keys(carIndex);
  // Entries that exist already are kept, so progress survives each later wake.
  keys.owned().setIfAbsent(1);
  for (int track = 0; track < kUpgradeTracks; ++track) keys.level(track).setIfAbsent(1);
  keys.rank().setIfAbsent(spec.defaultRank);
  keys.neonOwned(spec.defaultNeon).setIfAbsent(1);
  keys.tintOwned(spec.defaultTint).setIfAbsent(1);
  keys.frontSuspension().setIfAbsent(0);
  keys.backSuspension().setIfAbsent(0);
  // This also mends a choice that is out of range, and keeps the saved colour that of the saved paint.
  for (const Look look : kLooks) saveItem(carIndex, look, savedItem(carIndex, look));
}

void CarModifierMainMenu::showSavedLooks() {
  // A fade still running would paint over the saved colours on its next step.
  paintFade_.kill();
  neonFade_.kill();
  dressAsSaved(looks, carIndex);
}

void CarModifierMainMenu::preview(Look look, int item) {
  if (look == Look::Paint) {
    SetColor(at(carTable().paints, item));
  } else if (look == Look::Neon) {
    fadeNeon(item);
  } else {
    wearItem(looks, look, item);
  }
}

void CarModifierMainMenu::SetColor(Color finalColor) {
  paintFade_.kill();
  // Starts from the colour now on the model, so interrupting a fade causes no jump.
  paintFade_ = fadeColor(this, paintOf(looks), finalColor, [this](Color paint) { setPaint(looks, paint); });
}

void CarModifierMainMenu::fadeNeon(int neon) {
  neonFade_.kill();
  // The switch between light and shadow is immediate; only the colour fades, and for neon 0 it
  // does so unseen.
  showNeon(looks, neon != 0);
  neonFade_ = fadeColor(this, neonColorOf(looks), at(carTable().neonColors, neon),
                        [this](Color light) { setNeonColor(looks, light); });
}

}  // namespace cc
