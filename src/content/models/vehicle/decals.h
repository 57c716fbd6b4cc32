#pragma once

#include <vector>

#include "platform/render/texture.h"

namespace cc {

// One picture for each decal slot, the first of them clear. They fit every body: the upper half is the flank from belt
// to sill, the lower half the view from above from the centre line outward, and both run from tail to nose.
std::vector<TexturePtr> decalTextures();

}  // namespace cc
