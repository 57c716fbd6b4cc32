#pragma once

#include "platform/scene/engine.h"
#include "platform/ui/atlas.h"
#include "platform/ui/quad_writer.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_router.h"

namespace cc {

// Gives the canvases their input and their place in the picture, also while the engine is suspended.
class CanvasSystem : public System {
 public:
  CanvasSystem();

  TouchRouter router;

  int order() const override { return -100; }
  void sceneChanged() override { atlas_.clear(); }
  void beginFrame(float realSeconds) override;
  void paint(Overlay& overlay) override;

 private:
  void paintText(const Text& text, const Rect& rect, const QuadWriter& out);

  Atlas atlas_;
  float caretPhase_ = 0;
};

}  // namespace cc
