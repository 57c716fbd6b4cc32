/*
 * Builds the keys under which a garage car's state is saved. Some contain the car's garage index,
 * so reordering the car table would hand those entries to another car. Changing a key's text
 * leaves the value saved under the old text unread.
 */
#include "garage/car_save_keys.h"

#include "garage/car_table.h"

namespace cc {
namespace {

// Indexed by the track numbers, so engine is "Acc" and gear is "Speed".
constexpr std::array<std::string_view, kUpgradeTracks> kTrackNames{"Acc", "Speed", "Handling", "Brakes"};

// Rim 3 gives "RimNo3Lock".
std::string lockOf(std::string_view family, int item) { return fmt::format("{}{}Lock", family, item); }

}  // namespace

CarSaveKeys::CarSaveKeys(int garageIndex) : index_(garageIndex), name_(at(carTable().cars, garageIndex).name) {}

SavedKey<int> CarSaveKeys::level(int track) const { return named<int>(at(kTrackNames, track)); }
SavedKey<int> CarSaveKeys::paint() const { return Int(fmt::format("car{}paint", index_)); }
SavedKey<int> CarSaveKeys::rimLocked(int rim) const { return named<int>(lockOf("RimNo", rim)); }
SavedKey<int> CarSaveKeys::decalLocked(int decal) const { return named<int>(lockOf("DecalNo", decal)); }
SavedKey<int> CarSaveKeys::paintLocked(int paint) const { return named<int>(lockOf("PaintNo", paint)); }
SavedKey<int> CarSaveKeys::neonOwned(int neon) const { return numbered(lockOf("NeonLight", neon)); }
SavedKey<int> CarSaveKeys::tintOwned(int tint) const { return numbered(lockOf("WindowTintColor", tint)); }

SavedKey<int> CarSaveKeys::numbered(std::string_view ending) const {
  // Neon 3 of car 2 becomes "Car2NeonLight3Lock", with a capital C, unlike the paint key
  // "car2paint".
  return Int(fmt::format("Car{}{}", index_, ending));
}

}  // namespace cc
