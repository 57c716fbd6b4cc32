#pragma once

#include "platform/ui/atlas.h"
#include "platform/ui/image.h"
#include "platform/ui/quad_writer.h"

namespace cc {

// Draws `sprite` in the rectangle, filled as the image says.
void drawImage(const Image& image, const Sprite& sprite, const Rect& rect, QuadWriter out, Atlas& atlas);

// A plain rectangle in the writer's colour.
void drawBlock(const Rect& rect, const QuadWriter& out, Atlas& atlas);

}  // namespace cc
