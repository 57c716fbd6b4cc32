/*
 * Owns the world and the systems and drives both through each frame. frame() brackets play() with
 * scene loading, drawing and clean-up; play() runs the clock, starts, physics steps, updates,
 * animation and late updates in that order. While suspended, systems still begin, draw and end
 * frames, but the world does not move.
 */
#include "platform/scene/engine.h"

#include "platform/scene/scene_loader.h"
#include "platform/scene/statics.h"
#include "platform/scene/world.h"

namespace cc {
namespace {

// Frame and step lengths are floats: five frames of 0.02 s must still make five steps.
constexpr double kStepSlack = 1e-7;

Engine* currentEngine = nullptr;

}  // namespace

Engine& engine() {
  if (!currentEngine) throw FatalError("no engine is running");
  return *currentEngine;
}

Engine::Engine(const Options& options) : options_(options), world_(std::make_unique<World>(options.seed)) {
  currentEngine = this;
  for (const auto& reset : staticResets()) reset();
}

// Components hear of the quit while everything still stands, and are unloaded before the systems
// shut down. The engine stays current until the end, so engine() works throughout.
Engine::~Engine() {
  world_->notifyAll([](Component& component) { component.OnApplicationQuit(); });
  world_->unload(World::Unload::Everything);
  forEachSystem([](System& system) { system.shutDown(); });
  // Newest first: a system may lean on those that it asked for while it was being made.
  while (!systems_.empty()) {
    const std::unique_ptr<System> last = std::move(systems_.back());
    systems_.pop_back();
    // Both lists forget the system before `last` destroys it at the end of the round.
    std::erase(byOrder_, last.get());
    std::ranges::replace(bySlot_, last.get(), nullptr);
  }
  world_.reset();
  currentEngine = nullptr;
}

System& Engine::keep(size_t slot, std::unique_ptr<System> system) {
  if (slot >= bySlot_.size()) bySlot_.resize(slot + 1);
  if (bySlot_[slot]) throw FatalError("a system was installed after its first use");
  System& kept = *system;
  bySlot_[slot] = &kept;
  // upper_bound places a system after those of equal order, so ties run in the order of
  // installation.
  byOrder_.insert(std::ranges::upper_bound(byOrder_, kept.order(), {}, &System::order), &kept);
  systems_.push_back(std::move(system));
  return kept;
}

void Engine::forEachSystem(const std::function<void(System&)>& visit) {
  // Visits a copy, since a visit may install a system; that one joins from the next pass. A fault
  // is logged and the others still run, unless it is fatal.
  for (System* system : std::vector(byOrder_)) guarded(*system, [&] { visit(*system); });
}

void Engine::frame(float seconds) {
  frameStart_ = std::chrono::steady_clock::now();
  if (!suspended_ && system<SceneLoader>().advance()) forEachSystem(&System::sceneChanged);
  forEachSystem([&](System& system) { system.beginFrame(std::min(seconds, Clock::kLongestFrame)); });
  // Read once, so that a change during the frame cannot separate play() from its end-of-frame
  // routines.
  const bool playing = !suspended_;
  if (playing) play(seconds);
  forEachSystem(&System::draw);
  if (playing) world_->scheduler.resumeAtEndOfFrame();
  // After drawing, so doomed objects last until the picture is done.
  world_->destroyDoomed();
  forEachSystem(&System::endFrame);
}

void Engine::play(float seconds) {
  world_->clock.advance(seconds);
  world_->runStarts();
  runSteps();
  world_->runUpdates();
  world_->scheduler.runDue();
  forEachSystem(&System::animate);
  world_->runLateUpdates();
  forEachSystem(&System::afterLateUpdate);
}

void Engine::runSteps() {
  Clock& clock = world_->clock;
  forEachSystem(&System::beginSteps);
  clock.stepping = true;
  // With 0.05 s waiting and steps of 0.02, two run and 0.01 remains, a fraction of 0.5. The scale
  // is checked every round because a step may set it to zero.
  while (clock.timeScale > 0 && clock.unsimulated + kStepSlack >= clock.fixedStep) {
    // Copied, so that game code changing the step length affects the next round, not this one.
    const float step = clock.fixedStep;
    clock.unsimulated -= step;
    forEachSystem(&System::prepareStep);
    world_->runFixedUpdates();
    forEachSystem([&](System& system) { system.simulate(step); });
    world_->scheduler.resumeAfterStep();
  }
  clock.stepping = false;
  // The slack can leave the remainder a hair below zero, hence the clamp.
  const float fraction = clamp01(float(clock.unsimulated / clock.fixedStep));
  forEachSystem([&](System& system) { system.endSteps(fraction); });
}

void Engine::setFocused(bool focused) {
  // Repeated reports of the same state go no further.
  if (std::exchange(focused_, focused) == focused) return;
  world_->notifyAll([&](Component& component) { component.OnApplicationFocus(focused); });
  forEachSystem([&](System& system) { system.focusChanged(focused); });
}

int Engine::objectCount() const { return world_->objectCount; }

}  // namespace cc
