/*
 * Passes calls on to the engine's Renderer or to SDL. Setters only store a value, which the
 * renderer reads when it draws.
 */
#include "platform/render/screen.h"

#include <SDL.h>

#include "platform/render/renderer.h"

namespace cc::screen {
namespace {

Renderer::Settings& settings() { return engine().system<Renderer>().settings; }

}  // namespace

ivec2 size() { return engine().system<Renderer>().windowSize(); }

void setResolution(ivec2 pixels) { settings().resolution = pixels; }
// Only the height decides whether a resolution was chosen.
ivec2 resolution() { return settings().resolution.y > 0 ? settings().resolution : size(); }

// The renderer indexes a table by this, so 7 becomes 2.
void setQualityLevel(int level) { settings().quality = std::clamp(level, 0, kQualityLevels - 1); }
int qualityLevel() { return settings().quality; }

void setVerticalSync(bool on) { settings().verticalSync = on; }
void holdLandscape() { SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight"); }
void neverSleep() { SDL_DisableScreenSaver(); }

}  // namespace cc::screen
