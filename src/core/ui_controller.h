#pragma once

#include "platform/scene/component.h"

namespace cc {

// One press-and-hold driving button, on the object of its Control.
class WVB_UIController : public Component {
 public:
  float input = 0;  // 0..1; rises while pressed
  bool pressing = false;

  void OnPress(bool pressed) { pressing = pressed; }

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void OnPointerDown();
  void OnPointerUp();

  bool DragRaceBoost = false;  // a press stays latched
};

}  // namespace cc
