#pragma once

#include <deque>
#include <optional>
#include <set>

#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace cc {

// The state behind the input:: functions. Positions are window pixels from the bottom left corner.
class InputState : public System {
 public:
  // Applies one event, or answers false to hold it and all later ones back for the next frame.
  using Change = std::function<bool(InputState&)>;

  std::vector<Touch> touches;
  vec2 pointer{0};
  std::optional<vec2> hover;
  std::set<Key> heldKeys;
  std::set<Key> pressedKeys;
  std::string typed;
  float wheel = 0;
  std::optional<vec3> sensor;
  float lean = 0;  // stands in for the sensor's x
  bool editingText = false;
  bool cancelled = false;  // this frame's fingers and keys were taken away rather than lifted

  int order() const override { return -200; }
  void beginFrame(float realSeconds) override;
  void focusChanged(bool focused) override;

  void queue(Change change) { pending_.push_back(std::move(change)); }
  Touch* find(int finger);
  float keyAxis(Key less, Key lessToo, Key more, Key moreToo) const;

 private:
  void forgetLastFrame();

  std::deque<Change> pending_;
};

inline InputState& inputState() { return engine().system<InputState>(); }

}  // namespace cc
