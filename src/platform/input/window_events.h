#pragma once

#include "platform/scene/engine.h"

namespace cc {

// Turns the real window's events into input. Install it after the Renderer, and only when that has a window.
class WindowEvents : public System {
 public:
  WindowEvents();
  ~WindowEvents() override;

  int order() const override { return -300; }
  void beginFrame(float realSeconds) override;

 private:
  struct Devices;
  std::unique_ptr<Devices> devices_;
};

}  // namespace cc
