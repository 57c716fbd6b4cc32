#pragma once

#include "platform/scene/event.h"

namespace cc {

struct Goal;
class QJ_PlayerHandler;

// Counts a run toward the day's goals.
class DailyGoalsScript : public Component {
 public:
  static inline Event<int> dailyGoal;  // a goal of the day, 0 to 3, has been reached

  void SetDailygoalCompleted(int goal);

 private:
  struct Figures {
    float metres = 0;
    int nearMisses = 0;
    int minutes = 0;
  };

  void OnEnable() override;
  void Update() override;
  void OnDisable() override { flush(); }

  void OnGoldCoin();
  void OnSilverCoin();
  void OnWreck();
  void OnMagnet();
  void OnFireBoost();
  void OnBooster();
  void OnCarHit() { hit6Once = true; }
  void OnRaceStart();

  void readRun();
  // Adds to the saved counters what the run has not given them yet.
  void flush();
  float runShareOf(const Goal& goal) const;

  Ref<QJ_PlayerHandler> thisPlayer;  // the run's own, so that the figures of no other car are ever read
  int currentdate = 1;
  Figures run;
  Figures flushed;
  float kilometres = 0;
  float timer = 0;
  int silvercoins = 0;
  bool hit6Once = false;
};

}  // namespace cc
