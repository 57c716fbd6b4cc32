/*
 * Switches scenes in two stages: load jobs run while the old scene stays up, then the old one is
 * torn down and the new one built in a single call. The scenes:: functions look a definition up
 * and hand it to begin(), which starts the jobs. Repeated calls of advance() publish their
 * progress until they are done and activation is allowed, and then activate() makes the switch. A
 * set load_ means that a load is under way; it is emptied before the build, so a waking component
 * can already ask for the next scene.
 */
#include "platform/scene/scene_loader.h"

#include "platform/base/content_cache.h"
#include "platform/base/heap.h"
#include "platform/scene/world.h"

namespace cc {
namespace {

SceneLoader& loader() { return engine().system<SceneLoader>(); }

void dropUnusedContent() {
  contentCache::dropUnused();
  heap::trim();
}

std::unique_ptr<JobBatch> startJobs(const SceneDefinition& scene) {
  return std::make_unique<JobBatch>(scene.prepare ? scene.prepare() : LoadJobs{});
}

template <class Key, class Field>
const SceneDefinition& definitionOf(const Key& key, Field field) {
  // When two definitions share a key, the one added first is found. The result refers into the
  // vector and lasts until an add() makes that grow; begin() keeps a copy in target_.
  const auto found = std::ranges::find(loader().definitions, key, field);
  if (found == loader().definitions.end()) throw GameError(fmt::format("there is no scene {}", key));
  return *found;
}

}  // namespace

std::shared_ptr<SceneLoad> SceneLoader::begin(const SceneDefinition& scene) {
  if (load_) return load_;
  contentCache::beginLoad();
  // On the way to another scene with content, the last one's goes first, so that the two never fill memory together.
  // A scene loaded again keeps its own.
  if (scene.prepare && contentScene_ >= 0 && contentScene_ != scene.buildIndex) dropUnusedContent();
  LoadJobs jobs = scene.prepare ? scene.prepare() : LoadJobs{};
  // Taken before the first-picture jobs join, so a scene with no jobs of its own and three for its
  // picture still counts as bringing no content.
  bringsContent_ = !jobs.empty();
  if (scene.firstPicture) jobs += scene.firstPicture();
  jobs_ = std::make_unique<JobBatch>(std::move(jobs));
  target_ = scene;
  return load_ = std::make_shared<SceneLoad>();
}

void SceneLoader::warmUp(const SceneDefinition& scene) { earlyJobs_ = startJobs(scene); }

bool SceneLoader::advance() {
  if (!load_) return false;
  if (engine().options().waitForLoads) jobs_->finish();
  const float fraction = std::min(jobs_->fractionDone(), 1.f);
  // A fraction of 0.5 shows as 0.45 and a full one as 0.9; the step to 1 is left to activate().
  load_->progress = fraction * SceneLoad::kReadyProgress;
  if (fraction < 1 || !load_->allowActivation) return false;
  activate();
  return true;
}

void SceneLoader::activate() {
  jobs_->finish();
  jobs_.reset();
  // Copied because a component waking in assemble() may begin another load, which overwrites the
  // member.
  const bool broughtContent = bringsContent_;
  World& world = World::current();
  world.unload(World::Unload::Scene);
  *std::exchange(load_, {}) = {.progress = 1, .done = true};
  // Set before assemble(), as is the load time below, so that code run by the build sees the new
  // scene's index and a time since load of 0.
  active = target_;
  world.clock.sceneLoadTime = world.clock.time;
  try {
    world.assemble(active.build);
  } catch (const GameError& fault) {
    throw FatalError(fmt::format("the scene {} could not be built: {}", active.name, fault.what()));
  }
  // A scene without content of its own, such as the loading screen, leaves the cache for the scene after it.
  if (broughtContent) {
    contentScene_ = active.buildIndex;
    earlyJobs_.reset();
    dropUnusedContent();
  }
  scenes::sceneLoaded.raise();
}

void scenes::add(SceneDefinition scene) { loader().definitions.push_back(std::move(scene)); }

std::shared_ptr<SceneLoad> scenes::load(int buildIndex) {
  return loader().begin(definitionOf(buildIndex, &SceneDefinition::buildIndex));
}

std::shared_ptr<SceneLoad> scenes::load(std::string_view name) {
  return loader().begin(definitionOf(name, &SceneDefinition::name));
}

void scenes::warmUp(int buildIndex) { loader().warmUp(definitionOf(buildIndex, &SceneDefinition::buildIndex)); }

bool scenes::isLoading() { return loader().isLoading(); }
int scenes::activeIndex() { return loader().active.buildIndex; }
std::string scenes::activeName() { return loader().active.name; }

}  // namespace cc
