#pragma once

#include "garage/car_looks.h"
#include "platform/scene/component.h"

namespace cc {

// Dresses the crash cut scene's model in a garage car's saved looks.
class CarModifiermini : public Component {
 public:
  int garageIndex = 0;
  CarLooks looks;
  Ref<Object> Jammer;

  // These show the jammer, on this model and on the cut-scene car, only when the helicopter's jammer caused the crash.
  void CheckPoliceCarsJammer();
  void checkPoliceCarsChild();

 private:
  void Awake() override;
};

}  // namespace cc
