#pragma once

#include "platform/ui/atlas.h"
#include "platform/ui/image.h"
#include "platform/ui/quad_writer.h"

namespace cc {

// Draws `sprite` in the rectangle, filled as the image says.
void drawImage(const Image& image, const Sprite& sprite, const Rect& rect, QuadWriter out, Atlas& atlas);

// A job for a worker thread: paints `drawing` as an image stretched over a rectangle of that size in canvas units
// shows it, so that the first frame to draw it finds it painted. Ask for it on the main thread.
std::function<void()> paintingAhead(std::shared_ptr<const Drawing> drawing, vec2 size);

// A plain rectangle in the writer's colour.
void drawBlock(const Rect& rect, const QuadWriter& out, Atlas& atlas);

}  // namespace cc
