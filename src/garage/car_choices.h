#pragma once

#include "garage/car_looks.h"

// What a garage car wears and owns, in the same words for every kind of look. `car` is a garage index.
namespace cc {

enum class Look { Decal, Rims, Paint, Neon, Tint };
inline constexpr std::array kLooks{Look::Decal, Look::Rims, Look::Paint, Look::Neon, Look::Tint};

namespace track {
enum : int { kEngine, kGear, kTyres, kBrakes };
}

// The items that can be chosen. Decal 0, the plain body, is not among them.
int firstItem(Look look);
int lastItem(Look look);

// What the car left the factory with. It is always owned.
int factoryItem(int car, Look look);
// The factory's item when the save holds none or nonsense.
int savedItem(int car, Look look);
// A paint also saves its colour, which is what the race car reads.
void saveItem(int car, Look look, int item);
// The item alone: a paint's colour is left to the caller.
void saveChoice(int car, Look look, int item);

bool ownsItem(int car, Look look, int item);
void grantItem(int car, Look look, int item);
// Neon colours and tints get their "not owned" entry when they are first previewed.
void notePreview(int car, Look look, int item);

// Puts one item on a model at once.
void wearItem(const CarLooks& model, Look look, int item);

// 1 to 3.
int upgradeLevel(int car, int track);

}  // namespace cc
