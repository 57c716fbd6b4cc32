#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace cc {

class Camera;
class Text;

// Sets the track race up: three racers on the grid, and the endless road's pool switched off.
class NewRacingChallenge : public Component {
 public:
  static inline Ref<NewRacingChallenge> instance;

  std::vector<Ref<Object>> enemySpwanLocations;
  std::vector<Prefab> Raceenemies;
  Ref<Object> HrRoadPooling;
  Ref<Camera> HrCamera;
  Ref<Object> CountAnimation;

  // Lets the player's car and the racers leave the grid.
  void releaseGrid();

 private:
  void Start() override;
  std::vector<Ref<Object>> racers_;
};

// The end of the track race's countdown: the race camera on, the countdown away, the car let go.
class ActiveControlls : public Component {
 public:
  void activeBtns();
};

// The finishing jump: it films the player's flight in slow motion, then shows the win panel with the place.
class jumpTrigger : public Component {
 public:
  static constexpr float kFlightTimeScale = 0.35f;

  Ref<Object> cam;      // the finish camera
  Ref<Text> placeText;  // on the win panel
  int place = 1;        // the player's, as the car took off

 private:
  void Awake() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void winner();
  bool jumped_ = false;
};

}  // namespace cc
