#pragma once

#include "platform/scene/component.h"

namespace cc {

// Types its object's text out letter by letter, to the sound of the object's audio source.
class TypeWritter : public Component {
 private:
  void Awake() override;
  void OnEnable() override { startRoutine(type()); }
  void OnDisable() override { stopAllRoutines(); }
  Routine type();

  std::u32string story;
  size_t typed_ = 0;
};

}  // namespace cc
