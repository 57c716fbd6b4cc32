#pragma once

// What the save says about the drag race at hand, and what a race adds to it.
namespace cc {

class WVB_CarControllerV3;

namespace drag {

enum class Category { Career, Beginner, Expert, Pro };

inline constexpr int kCareerRaces = 40;

struct Performance {
  float engineTorque = 0;
  float maxspeed = 0;
};

Category category();  // a damaged save may hold none of the four
int careerLevel();
bool isLongStrip();
bool isTutorialRace();

// Zeros for an unknown category.
Performance drawOpponentPerformance();
int drawOpponentCar(int cars);

// The second beginner race opens the expert category.
void countBeginnerStart();
void reportStart();
void saveWin(const WVB_CarControllerV3& winner);

}  // namespace drag
}  // namespace cc
