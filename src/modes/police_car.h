#pragma once

#include "platform/scene/component.h"

namespace cc {

class Animator;

// Two red flashes, then two blue, in real time.
class PoliceLights : public Component {
 public:
  Ref<Object> redHalo;
  Ref<Object> blueHalo;

  PoliceLights() { registerRoutine("Flashers", &PoliceLights::Flashers); }

 private:
  void OnEnable() override;
  Routine Flashers();
};

// Keeps a parked police car turned toward the middle of the road.
class PoliceAnimation : public Component {
 public:
  Ref<Animator> thisAnimation;
  std::vector<std::string> animationNames;  // it starts with one of the first five

 private:
  void Start() override;
  void Update() override;
};

}  // namespace cc
