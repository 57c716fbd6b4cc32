#pragma once

#include <functional>

#include "platform/render/texture.h"

namespace cc::splash {

inline constexpr int kFramesPerSecond = 30;

// Writes an H.264 file whose pictures are `pictureAt` each frame's time.
void writeVideo(const std::filesystem::path& file, ivec2 size, float seconds,
                const std::function<Bitmap(float seconds)>& pictureAt);

}  // namespace cc::splash
