/*
 * Builds its own canvas and text line once, then rewrites the text each frame from a smoothed
 * frame time.
 */
#include "world/fps_overlay.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr float kLinesPerScreen = 50;
constexpr int kAboveEverything = 10000;

}  // namespace

void Fps1::Awake() {
  // The first overlay outlives scene loads, so one that awakes later removes itself and leaves
  // label_ unset.
  if (instance) return destroy(object());
  instance = this;
  keepAcrossLoads(object());
  object()->add<Canvas>()->sortingOrder = kAboveEverything;

  const float height = Canvas::kReferenceSize.y / kLinesPerScreen;
  const auto line = object()->addChild("fps");
  const auto rect = line->add<RectTransform>();
  rect->anchorMin = rect->pivot = anchor::kTopLeft;
  rect->anchorMax = anchor::kTopRight;
  rect->size = {0, height};
  label_ = line->add<Text>();
  label_->size = height;
  label_->align = Text::Align::Left;
  label_->color = {0, 0, 0.5f, 1};
}

void Fps1::Update() {
  // Unscaled time keeps the reading right while the game runs slowed or paused.
  smoothedFrame_ = approach(smoothedFrame_, Time::unscaledDeltaTime(), kSmoothing);
  // A frame time of zero would be divided by below. A value of 0.02 reads "20.0 ms (50 fps)".
  if (!label_ || smoothedFrame_ == 0) return;
  label_->text = fmt::format("{:.1f} ms ({:.0f} fps)", smoothedFrame_ * 1000, 1 / smoothedFrame_);
}

}  // namespace cc
