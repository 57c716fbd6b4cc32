#pragma once

#include "platform/scene/component.h"

namespace cc {

// On a button: presses it when the application loses focus, while a finger could.
class PressOnFocusLoss : public Component {
 private:
  void OnApplicationFocus(bool focused) override;
};

}  // namespace cc
