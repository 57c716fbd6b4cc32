/*
 * Routes touches and advances the caret at the start of a frame, then paints the interface.
 * Painting builds a fresh display list, walks it from back to front and sends the quads of visible
 * images and texts to the overlay, using the atlas. The router supplies the hovered control and
 * the edited entry.
 */
#include "platform/ui/canvas_system.h"

#include "platform/input/input_state.h"
#include "platform/ui/image_drawing.h"
#include "platform/ui/text_drawing.h"

namespace cc {
namespace {

constexpr float kCaretShownShare = 0.6f;  // of each second
constexpr float kCaretWidth = 2;

const Sprite& spriteShown(const DisplayItem& item, const Image& image) {
  if (!item.isControl) return image.sprite;
  const Control& control = *item.control;
  const Sprite& standIn = !control.interactable ? control.disabledSprite
                          : control.isHeld()    ? control.pressedSprite
                                                : image.sprite;
  // A control without a sprite for its state falls back to the image's own.
  return standIn == Sprite{} ? image.sprite : standIn;
}

}  // namespace

CanvasSystem::CanvasSystem() { inputState(); }

void CanvasSystem::beginFrame(float realSeconds) {
  // Typing restarts the phase, so the caret stays visible while characters arrive.
  caretPhase_ = inputState().typed.empty() ? glm::fract(caretPhase_ + realSeconds) : 0;
  router.route(realSeconds);
}

void CanvasSystem::paint(Overlay& overlay) {
  // Must precede the drawing: a clear halfway would discard entries already in use.
  atlas_.trim();
  const DisplayList list(DisplayList::Purpose::Drawing, router.hovered().get());
  overlay.hidesScene |= list.hidesScene();
  for (const DisplayItem& item : list.items()) {
    if (!item.graphic || item.graphic->color.a <= 0) continue;
    // The colour is capped before the tint is applied, so a hover tint above 1 can still brighten
    // it.
    const QuadWriter out{overlay, item.placement, item.clip, glm::min(item.graphic->color, 1.f) * item.tint};
    if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
      paintText(*text, item.rect, out);
    } else if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
      drawImage(*image, spriteShown(item, *image), item.rect, out, atlas_);
    }
  }
}

void CanvasSystem::paintText(const Text& text, const Rect& rect, const QuadWriter& out) {
  const TextLayout layout(text, rect);
  drawText(text, layout, out, atlas_);
  const bool isEdited = router.edited() && router.edited()->display.get() == &text;
  if (!isEdited || caretPhase_ > kCaretShownShare) return;
  const Rect line = layout.bounds();
  // A line ending at 100 gets its caret from 102 to 104.
  drawBlock({{line.max.x + kCaretWidth, line.min.y}, {line.max.x + 2 * kCaretWidth, line.max.y}}, out, atlas_);
}

}  // namespace cc
