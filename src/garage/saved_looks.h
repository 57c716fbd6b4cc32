#pragma once

#include "garage/car_looks.h"

namespace cc {

// How a car sits on its wheels.
struct Stance {
  static constexpr float kMostSuspension = 0.1f;  // either way; positive raises that end
  static constexpr float kMostCamber = 15;        // degrees

  float frontSuspension = 0;
  float backSuspension = 0;
  float frontCamber = 0;
  float rearCamber = 0;
};

Stance savedStance(int garageIndex);
void saveStance(int garageIndex, const Stance& stance);
void setStance(const CarLooks& car, const Stance& stance);

// What the player has chosen for a garage car, or else the car's first looks.
CarStyle savedStyle(int garageIndex);
// Keeps the paint's colour, which savedStyle reads back; its alpha is not kept.
void savePaint(int garageIndex, Color paint);

// Dresses a model in that style, with the saved stance.
void dressAsSaved(const CarLooks& car, int garageIndex);

}  // namespace cc
