/*
 * Lets callers treat decals, rims, paint, neon and tint alike. A table row for each kind holds its
 * item range, its factory field and the save keys of its choice and locks, and the functions look
 * up the row and go through its member pointers. Only wearing an item and saving a paint's colour
 * need code of their own.
 */
#include "garage/car_choices.h"

#include "garage/car_save_keys.h"
#include "garage/car_table.h"
#include "garage/saved_looks.h"

namespace cc {
namespace {

struct Family {
  int first, last;
  int CarSpec::*factory;
  CarSaveKeys::Int (CarSaveKeys::*chosen)() const;
  CarSaveKeys::Int (CarSaveKeys::*lock)(int) const;
  // Tells the two meanings of a stored 1 apart: owned for neon and tint, locked for decals, rims
  // and paint.
  bool lockMeansOwned;
};

// Rows are indexed by the value of Look, so they must follow the order of that enum.
constexpr std::array<Family, kLooks.size()> kFamilies{{
    {1, kDecalSlots - 1, &CarSpec::defaultDecal, &CarSaveKeys::decal, &CarSaveKeys::decalLocked, false},
    {1, kRims, &CarSpec::defaultRims, &CarSaveKeys::rims, &CarSaveKeys::rimLocked, false},
    {0, kPaints - 1, &CarSpec::defaultPaint, &CarSaveKeys::paint, &CarSaveKeys::paintLocked, false},
    {0, kNeonColors - 1, &CarSpec::defaultNeon, &CarSaveKeys::neon, &CarSaveKeys::neonOwned, true},
    {0, kWindowTints - 1, &CarSpec::defaultTint, &CarSaveKeys::tint, &CarSaveKeys::tintOwned, true},
}};

const Family& familyOf(Look look) { return at(kFamilies, int(look)); }
SavedKey<int> chosenKey(int car, Look look) { return (CarSaveKeys(car).*familyOf(look).chosen)(); }
SavedKey<int> lockKey(int car, Look look, int item) { return (CarSaveKeys(car).*familyOf(look).lock)(item); }

}  // namespace

int firstItem(Look look) { return familyOf(look).first; }
int lastItem(Look look) { return familyOf(look).last; }
int factoryItem(int car, Look look) { return at(carTable().cars, car).*familyOf(look).factory; }

int savedItem(int car, Look look) {
  // The default of -1 lies below each family's first item, so an empty save fails the range test
  // just as a damaged one does.
  const int item = chosenKey(car, look).get(-1);
  return item >= firstItem(look) && item <= lastItem(look) ? item : factoryItem(car, look);
}

void saveItem(int car, Look look, int item) {
  saveChoice(car, look, item);
  // The colour is stored beside the index, so the two must change together.
  if (look == Look::Paint) savePaint(car, at(carTable().paints, item));
}

void saveChoice(int car, Look look, int item) { chosenKey(car, look).set(item); }

bool ownsItem(int car, Look look, int item) {
  // A rim entry of 1 gives true == false, so not owned; a neon entry of 1 gives true == true, so
  // owned. The factory item needs no entry at all.
  return item == factoryItem(car, look) || (lockKey(car, look, item).get() == 1) == familyOf(look).lockMeansOwned;
}

// Stores 1 for neon and tint and 0 for the rest, the value that ownsItem() reads as owned.
void grantItem(int car, Look look, int item) { lockKey(car, look, item).set(familyOf(look).lockMeansOwned); }

void notePreview(int car, Look look, int item) {
  // The other families are left out, since a 0 there would mean owned.
  if (familyOf(look).lockMeansOwned) lockKey(car, look, item).setIfAbsent(0);
}

void wearItem(const CarLooks& model, Look look, int item) {
  switch (look) {
    case Look::Decal: return setDecal(model, item);
    case Look::Rims: return setRims(model, item);
    case Look::Paint: return setPaint(model, at(carTable().paints, item));
    case Look::Neon: return setNeon(model, item);
    case Look::Tint: return setTint(model, at(carTable().windowTints, item));
  }
}

// Limits a damaged level to the valid range, so it can serve to index upgrade data.
int upgradeLevel(int car, int track) { return CarSaveKeys(car).level(track).within(1, kUpgradeLevels); }

}  // namespace cc
