/*
 * Runs the pit lane's windows for the car handed to open(), which must come first because the
 * other methods use the car, body and number it stores. A tap goes through preview(), which marks,
 * prices and wears an item. apply() then pays for chosenItem_, saves it and closes the window.
 * Paint is worn and saved through CarModifier, while other looks go straight to the body. Payments
 * for items and upgrades both end in acknowledge().
 */
#include "garage/pit_garage.h"

#include "core/saved_keys.h"
#include "garage/car_table.h"
#include "garage/pit_lane_table.h"
#include "garage/saved_looks.h"
#include "garage/voucher_badges.h"
#include "garage/voucher_note.h"
#include "menu/main_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"
#include "world/car_modifier.h"

namespace cc {
namespace {

constexpr float kRimChangeSeconds = 0.1f;
constexpr float kCoinEffectSeconds = 1.5f;

// Neon and tint cost the same here whichever item is chosen, and take no vouchers. The other looks
// cost what itemCost says.
Cost pitCost(Look look, int item) {
  if (look == Look::Neon) return {.gold = pitLaneTable().neonLightsPrice};
  if (look == Look::Tint) return {.gold = pitLaneTable().windowTintPrice};
  return itemCost(look, item);
}

}  // namespace

// Window is not in the order of Look, so a cast would pick the wrong window: Paint is the third
// look but window 4.
PitGarage::Window PitGarage::windowOf(Look look) {
  constexpr std::array kByLook{kDecals, kRims, kPaint, kNeon, kTint};
  return at(kByLook, int(look));
}

void PitGarage::open(Ref<CarModifier> car) {
  car_ = car;
  body_ = car->originalBody;
  currentCar = body_->garageIndex;
  VoucherBadges::ShowIndicators();
  ResetUIInfo(false);
}

void PitGarage::GoToCarExtWindows(int no) {
  PlayBtnSound();
  if (no == open_) return closeWindows();
  showWindow(no);
  // Takes off what another window only previewed before this one marks its saved item.
  ResetGarageCarSettings();
  // Must come before the search: no look maps to the upgrade window, and the end iterator may not
  // be dereferenced.
  if (no == kUpgrades) return showUpgrades();
  const Look look = *std::ranges::find(kLooks, no, windowOf);
  at(lookWindows, int(look)).showCar(currentCar);
  choose(look, std::max(savedItem(currentCar, look), firstItem(look)));
}

void PitGarage::showWindow(std::optional<int> no) {
  open_ = no;
  for (int window = 0; window < kWindows; ++window) {
    // An empty number equals no window, so showWindow({}) hides them all and brings the tiles
    // back.
    garageExtWindows[window]->setActive(window == no);
    garageExtSelected[window]->setActive(window == no);
  }
  tiles->setActive(no != kUpgrades);
}

void PitGarage::showUpgrades() const {
  upgradeWindow.showCar(currentCar);
  specs.showCar(currentCar);
}

void PitGarage::ResetGarageCarSettings() { dress(body_->looks, savedStyle(currentCar)); }

// Marks and prices an item without wearing it, so opening a window does not put the first decal on
// a plain car.
void PitGarage::choose(Look look, int item) {
  chosenItem_ = item;
  at(lookWindows, int(look)).showChoice(item);
  at(lockObjPrices, int(look)).showOffer(currentCar, look, item, pitCost(look, item));
}

void PitGarage::preview(Look look, int item) {
  choose(look, item);
  notePreview(currentCar, look, item);
  wear(look, item);
}

void PitGarage::wear(Look look, int item) {
  if (look != Look::Paint) return wearItem(body_->looks, look, item);
  const Color paint = at(carTable().paints, item);
  car_->SetCarColor(paint.r, paint.g, paint.b, paint.a);
}

void PitGarage::save(int car, Look look, int item) {
  if (look != Look::Paint) return saveItem(car, look, item);
  // Paint is stored twice: as the car's chosen number here, and as a colour by the race car below.
  saveChoice(car, look, item);
  const Color paint = at(carTable().paints, item);
  car_->SaveColor(paint.r, paint.g, paint.b, paint.a);
}

void PitGarage::GoToCarRimsChange(int rimNo) {
  // Taps within 0.1 seconds of a rim change are dropped, as is a tap on the rim already chosen.
  if (isRimChanging || rimNo == chosenItem_) return;
  PlayBtnSound();
  preview(Look::Rims, rimNo);
  isRimChanging = true;
  after(kRimChangeSeconds, [this] { isRimChanging = false; });
}

void PitGarage::apply(Look look) {
  // chosenItem_ belongs to the open window; for another look the same number would mean a
  // different item.
  if (open_ != windowOf(look)) return;
  // Passed to applyItem so that paint is saved by this class's own rule.
  const auto keep = [this](int car, Look look, int item) { save(car, look, item); };
  const Payment payment = applyItem(currentCar, look, chosenItem_, pitCost(look, chosenItem_), keep);
  acknowledge(payment, nameOf(look));
  // A short wallet keeps the window open with its preview, and the item can be applied again.
  if (payment == Payment::Short) return;
  closeWindows();
  // Runs after the save, so the body is dressed in the new item.
  ResetGarageCarSettings();
}

void PitGarage::GoToCarUpgrades(int upgradeOption) {
  acknowledge(buyUpgrade(currentCar, upgradeOption), upgradeName(upgradeOption));
  showUpgrades();
}

void PitGarage::acknowledge(Payment payment, std::string_view item) {
  if (payment == Payment::Nothing) return PlayBtnSound();
  if (payment == Payment::Short) return GoToOutofResources();
  buttonSounds->playOneShot(purchaseSound);
  if (payment == Payment::Voucher) VoucherNote::show(item);
  // The coin effect plays only when coins were spent, not for a voucher.
  ResetUIInfo(payment == Payment::Coins);
  VoucherBadges::ShowIndicators();
}

void PitGarage::GoToOutofResources() {
  buttonSounds->playOneShot(deniedSound);
  outOfResources->setActive(true);
}

void PitGarage::ResetUIInfo(bool showParticales) {
  goldCoinsTxt->text = std::to_string(saved::Currency.get());
  silverCoinsTxt->text = std::to_string(saved::AWARDPOINTS.get());
  if (!showParticales) return;
  // An effect still running would otherwise switch the particles off partway through the new one.
  stopRoutine(coinEffect_);
  coinEffect_ = startRoutine(showCoinEffect());
}

Routine PitGarage::showCoinEffect() {
  coinsUpdateParticales->setActive(true);
  co_await Seconds(kCoinEffectSeconds);
  coinsUpdateParticales->setActive(false);
}

void PitGarage::PlayBtnSound() {
  // Reads and sets the lock in one step: the first press plays, and presses before the timer ends
  // are silent.
  if (std::exchange(panelSoundPlaying, true)) return;
  buttonSounds->playOneShot(btnSounds);
  after(MainMenuScript::kSoundLockSeconds, [this] { panelSoundPlaying = false; });
}

}  // namespace cc
