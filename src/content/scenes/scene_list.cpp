/*
 * Registers the splash, menu and loading scenes, then one run scene for each index from kDay to
 * kTrack.
 */
#include "content/scenes/scene_list.h"

#include "content/scenes/run_scene.h"
#include "core/scene_index.h"

namespace cc {

void addScenes() {
  scenes::add(splashScene());
  scenes::add(menuScene());
  scenes::add(loadingScene());
  for (int index = sceneIndex::kDay; index <= sceneIndex::kTrack; ++index) scenes::add(runScene(index));
}

}  // namespace cc
