#pragma once

#include "platform/base/math.h"

// The window that the game is shown in, and how finely it is drawn.
namespace cc::screen {

// The window in pixels. Touches and the canvas are measured against it.
ivec2 size();

// The scene is drawn at this many pixels of the display and stretched; the canvas stays sharp.
void setResolution(ivec2 pixels);
ivec2 resolution();

inline constexpr int kQualityLevels = 3;
// 0 low, 1 medium (edge smoothing, denser scenery), 2 high (multisampling, cast shadows).
void setQualityLevel(int level);
int qualityLevel();

void setVerticalSync(bool on);
void holdLandscape();
void neverSleep();

}  // namespace cc::screen
