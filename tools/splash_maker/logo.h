#pragma once

#include "platform/render/texture.h"

namespace cc::splash {

inline constexpr float kSeconds = 2;

// The two words race in from either side, just miss each other and come to rest over a night highway.
Bitmap logoAt(float seconds, ivec2 size);

}  // namespace cc::splash
