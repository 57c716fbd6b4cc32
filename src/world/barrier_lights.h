#pragma once

#include "platform/scene/component.h"

namespace cc {

// Flashes a barrier's red and blue lamps in turn, in real time.
class BarrierLights : public Component {
 public:
  Ref<Object> redHalo, redHalo1, blueHalo, blueHalo1;

 private:
  void OnEnable() override;
  Routine flash();
  void light(bool red, bool blue);
};

}  // namespace cc
