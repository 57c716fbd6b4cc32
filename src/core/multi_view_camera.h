#pragma once

#include "platform/scene/component.h"

namespace cc {

class General;

// Steps through every view of the car: the chase, from the top, a raised third person and the first person.
class MultiViewCamera : public Component {
 public:
  Ref<General> general;

  void nextView();
};

}  // namespace cc
