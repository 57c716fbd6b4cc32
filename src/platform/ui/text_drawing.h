#pragma once

#include "platform/ui/atlas.h"
#include "platform/ui/quad_writer.h"
#include "platform/ui/text_layout.h"

namespace cc {

void drawText(const Text& text, const TextLayout& layout, QuadWriter out, Atlas& atlas);

}  // namespace cc
