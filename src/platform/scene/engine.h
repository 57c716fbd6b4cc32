#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/date.h"

namespace cc {

class World;
struct Overlay;

// A part of the platform that takes a turn in each frame. The hooks are listed in the order of a frame.
class System : public Entity {
 public:
  // Lower orders take each turn first.
  virtual int order() const { return 0; }

  virtual void sceneChanged() {}
  virtual void beginFrame(float /*realSeconds*/) {}  // also while suspended
  virtual void beginSteps() {}                       // once a frame, even when no step is due
  virtual void prepareStep() {}                      // before FixedUpdate
  virtual void simulate(float /*step*/) {}
  virtual void endSteps(float /*fractionOfNextStep*/) {}
  virtual void animate() {}  // before LateUpdate
  virtual void afterLateUpdate() {}
  virtual void draw() {}           // also while suspended
  virtual void paint(Overlay&) {}  // asked by the renderer for each picture
  virtual void endFrame() {}       // also while suspended

  virtual void focusChanged(bool /*focused*/) {}
  virtual void shutDown() {}  // after the last object is gone
};

// One launch of the game. There is one at a time; making it resets the statics, and destroying it quits cleanly.
class Engine {
 public:
  struct Options {
    uint64_t seed = 1;
    std::optional<DateTime> virtualClockStart;  // unset: the machine's date and time
    bool waitForLoads = true;                   // a load takes the same frames however slow the machine is
  };

  Engine() : Engine(Options{}) {}
  explicit Engine(const Options& options);
  ~Engine();

  const Options& options() const { return options_; }
  // Off, a load runs beside the frames as it does for a player.
  void setWaitForLoads(bool waits) { options_.waitForLoads = waits; }

  // Runs one frame that covers that much real time.
  void frame(float seconds);
  // When the present frame began, by the machine's clock, so that work spread over frames can leave each one room.
  std::chrono::steady_clock::time_point frameStart() const { return frameStart_; }

  // Gives the engine a system made to measure; do so before anything asks for it.
  template <class T, class... Args>
  T& install(Args&&... args) {
    return static_cast<T&>(keep(slotOf<T>(), std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // The system of that type, made with its defaults at the first call.
  template <class T>
  T& system() {
    T* existing = find<T>();
    return existing ? *existing : install<T>();
  }

  template <class T>
  T* find() const {
    return slotOf<T>() < bySlot_.size() ? static_cast<T*>(bySlot_[slotOf<T>()]) : nullptr;
  }

  void forEachSystem(const std::function<void(System&)>& visit);

  // While suspended, as behind an ad, no time passes and no component runs.
  bool suspended() const { return suspended_; }
  void setSuspended(bool suspended) { suspended_ = suspended; }

  bool focused() const { return focused_; }
  void setFocused(bool focused);

  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  int objectCount() const;

 private:
  template <class T>
  static size_t slotOf() {
    static const size_t slot = slotCount_++;
    return slot;
  }

  System& keep(size_t slot, std::unique_ptr<System> system);
  void play(float seconds);
  void runSteps();

  static inline size_t slotCount_ = 0;

  Options options_;
  std::unique_ptr<World> world_;
  std::vector<std::unique_ptr<System>> systems_;  // in the order made
  std::vector<System*> byOrder_;
  std::vector<System*> bySlot_;
  bool suspended_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  std::chrono::steady_clock::time_point frameStart_;
};

Engine& engine();

}  // namespace cc
