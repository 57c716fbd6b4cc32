#pragma once

#include "platform/scene/scenes.h"

namespace cc {

SceneDefinition splashScene();
SceneDefinition menuScene();
SceneDefinition loadingScene();

// Makes every scene of the game known to the engine.
void addScenes();

}  // namespace cc
