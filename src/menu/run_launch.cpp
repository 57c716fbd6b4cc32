/*
 * Leaves the menu by loading a scene: the saved environment's, the race track's, or, once the drag
 * tier and mode are saved, that of an environment drawn at random.
 */
#include "menu/run_launch.h"

#include "core/loading_script.h"
#include "core/saved_keys.h"
#include "core/scene_index.h"
#include "platform/scene/random.h"

namespace cc {
namespace {

constexpr int kEnvironments = 4;

}  // namespace

void LoadGamePlay() { LoadingScript::load(sceneIndex::ofEnvironment(saved::SelectedEnv.index(kEnvironments))); }

void loadNewRacingPlay() { LoadingScript::load(sceneIndex::kTrack); }

void SelectDragCat(int tier) {
  saved::DragCat.set(tier);
  saved::GameMode.set(int(GameMode::Drag));
  LoadingScript::load(sceneIndex::ofEnvironment(Random::range(0, kEnvironments)));
}

}  // namespace cc
