/*
 * Fills the widgets of the garage windows from the saved state: price faces, item lists, upgrade
 * cards and spec bars. Figures and bars start from the same raw value of a car at a level. Its
 * standing between the garage's weakest and best value gives a bar its fill and a points track its
 * number. Nothing shown here refreshes itself, so a caller that changes a saved item, a level or
 * the balance has to call the show methods again.
 */
#include "garage/garage_views.h"

#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

const Color kTooDear = rgb(0xFF8095);
constexpr float kBarSeconds = 0.35f;

// A standing of 0 still fills a quarter of the bar, so the weakest car's bar is not empty.
constexpr float kWeakestFill = 0.25f;
constexpr float kWeakestPoints = 50, kBestPoints = 100;

// How a track's tuning value is put to the player.
struct Measure {
  CarSpec::Levels CarSpec::*levels;
  float figurePerUnit;  // 0: points, from the garage's weakest value to its best
  const char* unit;
};

constexpr std::array<Measure, kUpgradeTracks> kMeasures{{
    {&CarSpec::engineTorque, 0.1f, " HP"},
    {&CarSpec::topSpeed, 1, " KM/H"},
    {&CarSpec::steerAngle, 0, " PTS"},
    {&CarSpec::brakeTorque, 0, " PTS"},
}};

// Levels count from 1 and the table from 0. A level past the last is held at the last, so
// SpecPanel can ask for level + 1 of a fully upgraded car.
float valueOf(int car, int track, int level) {
  return at(at(carTable().cars, car).*at(kMeasures, track).levels, std::min(level, kUpgradeLevels) - 1);
}

// 0 for the weakest car as it comes, 1 for the best one fully upgraded.
float standingOf(int car, int track, int level) {
  float weakest = valueOf(car, track, 1), best = weakest;
  for (int other = 0; other < kGarageCars; ++other) {
    // Only first levels compete for the weakest and only last levels for the best, which relies on
    // upgrades not lowering a value.
    weakest = std::min(weakest, valueOf(other, track, 1));
    best = std::max(best, valueOf(other, track, kUpgradeLevels));
  }
  return (valueOf(car, track, level) - weakest) / (best - weakest);
}

// With a weakest value of 10 and a best of 30, a value of 20 stands at 0.5 and reads 75 points.
// With 0.1 per unit, a value of 3000 reads 300.
int figureOf(int car, int track, int level) {
  const float perUnit = at(kMeasures, track).figurePerUnit;
  const float points = glm::mix(kWeakestPoints, kBestPoints, standingOf(car, track, level));
  return int(std::lround(perUnit > 0 ? valueOf(car, track, level) * perUnit : points));
}

void slideBar(Ref<Image> bar, float standing) {
  const float fill = glm::mix(kWeakestFill, 1.f, standing);
  // Without this, a bar still sliding from the last call would be written by two tweens at once.
  tween::killAll(bar);
  tween::value(bar, bar->fillAmount(), fill, kBarSeconds, [bar](float amount) {
    bar->setFillAmount(amount);
  }).unscaled();
}

}  // namespace

void PriceFace::show(const Cost& cost) const {
  const bool free = cost.vouchersHeld() > 0;
  // showWords hides the icons and the verb and resets the colour, so whatever a price needs is set
  // after it.
  showWords(free ? "FREE" : std::to_string(cost.gold));
  (free ? voucherIcon : coinIcon)->setActive(true);
  if (verb) verb->setActive(true);
  // A held voucher counts as affordable, so "FREE" is not turned red.
  if (!cost.isAffordable()) words->color = kTooDear;
}

void PriceFace::showWords(std::string text) const {
  words->text = std::move(text);
  words->color = Color(1);
  coinIcon->setActive(false);
  voucherIcon->setActive(false);
  if (verb) verb->setActive(false);
}

void PriceFace::showOffer(int car, Look look, int item, const Cost& cost) const {
  // Tested before ownership, or a fitted item that the car owns would read "APPLY".
  if (item == savedItem(car, look)) return showWords("FITTED");
  if (ownsItem(car, look, item)) return showWords("APPLY");
  show(cost);
}

const LookWindow::Item& LookWindow::item(int number) const { return at(items, number - firstItem(look)); }

void LookWindow::showCar(int car) const {
  for (int number = firstItem(look); number <= lastItem(look); ++number) {
    item(number).lock->setActive(!ownsItem(car, look, number));
    item(number).removeImg->setActive(number == factoryItem(car, look));
  }
  for (const Ref<Image>& part : paintedParts) part->color = at(carTable().paints, savedItem(car, Look::Paint));
}

void LookWindow::showChoice(int number) const {
  // Compares addresses, not contents, so just one entry can match.
  for (const Item& other : items) other.glow->setActive(&other == &item(number));
  if (const Ref<ScrollRect> list = item(number).button->getInParent<ScrollRect>()) list->reveal(item(number).button);
}

void LookWindow::putFirst(int number) const {
  // Reorders a copy, so that item() still finds entries by number. Choosing the fourth of five
  // gives the order 4, 2, 3, 1, 5.
  std::vector<Item> order = items;
  std::swap(order.front(), at(order, number - firstItem(look)));
  for (int place = 0; const Item& next : order) next.button->setSiblingIndex(place++);
}

void UpgradeWindow::showCar(int car) const {
  for (int track = 0; track < kUpgradeTracks; ++track) {
    const Track& card = tracks[track];
    const int level = upgradeLevel(car, track);
    for (int bar = 0; bar < kUpgradeLevels; ++bar) card.bars[bar]->setActive(bar < level);
    // The top level has no next price: asking upgradeCost for it would index past the end of the
    // track's list.
    if (level == kUpgradeLevels) {
      card.gain->text = "";
      card.price.showWords("MAX");
    } else {
      // Subtracts the rounded figures, so the gain is exactly the change that SpecPanel will show.
      card.gain->text =
          fmt::format("+{}{}", figureOf(car, track, level + 1) - figureOf(car, track, level), kMeasures[track].unit);
      card.price.show(upgradeCost(track, level));
    }
  }
}

void SpecPanel::showCar(int car) const {
  for (int track = 0; track < kUpgradeTracks; ++track) {
    const int level = upgradeLevel(car, track);
    rows[track].figure->text = fmt::format("{}{}", figureOf(car, track, level), kMeasures[track].unit);
    slideBar(rows[track].now, standingOf(car, track, level));
    slideBar(rows[track].next, standingOf(car, track, level + 1));
  }
}

}  // namespace cc
