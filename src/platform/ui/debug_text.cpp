/*
 * Builds a canvas with a high sorting order and pins one line of text to the chosen corner of it.
 */
#include "platform/ui/debug_text.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace cc {

Ref<Text> newDebugText(vec2 corner) {
  constexpr int kAboveEverything = 30000;
  constexpr float kInset = 8;
  const Ref<Object> root = newObject("DebugCanvas");
  root->add<Canvas>()->sortingOrder = kAboveEverything;

  // Points the inset inwards: corner 0 gives 8 units, corner 1 gives -8 and the middle 0.
  const Ref<Object> line = root->addChild("DebugText", vec3((1.f - 2.f * corner) * kInset, 0));
  const Ref<RectTransform> rect = line->add<RectTransform>();
  const Ref<Text> text = line->add<Text>();
  rect->anchorMin = rect->anchorMax = rect->pivot = corner;
  rect->size = {0, text->size};
  text->align = Text::alignedAt(corner);
  text->outline = {0, 0, 0, 1};
  return text;
}

}  // namespace cc
