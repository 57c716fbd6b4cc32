#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"
#include "platform/ui/sprite.h"

namespace cc {

class DragRace;
class Image;
class Text;

// The end of the drag strip. The first car through its trigger wins; the race ends when the player is through.
class FinishLine : public Component {
 public:
  static inline Static<bool> end{false};  // the player has crossed it
  static inline Static<bool> win{false};

  Ref<DragRace> dgr;
  Ref<Object> cam;
  Ref<Object> canvas, EndCanvas, PauseButton;
  Ref<Text> status;
  Ref<Image> Trophy;
  Sprite gold, silver;
  Ref<Object> TropyAnim;
  std::vector<Ref<Object>> lines;
  Ref<Text> nextRace, headingLabel;  // of the results

  void RaceEnded();

 private:
  void Awake() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void decide(bool playerWon);
  void finish(Ref<Object> player);
  Routine ShowLines();

  bool Collided = false;
};

// A trigger short of the finish, which cuts to a camera beside the line.
class startEndCam : public Component {
 public:
  Ref<Object> cam;

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace cc
