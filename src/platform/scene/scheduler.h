/*
 * Ties each routine and delayed call to a component through a Ref, and takes an empty Ref as the
 * sign that the entry is to be erased by a later pass.
 */
#pragma once

#include "platform/scene/clock.h"
#include "platform/scene/component.h"

namespace cc {

// Keeps the routines and delayed calls of all components.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  RoutineId start(Component& owner, Routine routine);
  void stop(RoutineId id);

  void delay(Component& owner, std::string_view name, float seconds, std::function<void()> action);
  void cancel(const Component& owner, std::string_view name);
  bool isPending(const Component& owner, std::string_view name) const;

  void resumeAfterStep();
  void runDue();
  void resumeAtEndOfFrame();

 private:
  struct Running {
    RoutineId id;
    Ref<Component> owner;  // emptied to stop it
    // The owner's routineEpoch_ at the start. Once the owner's number differs, isLive() fails for
    // all routines started under the old one.
    uint32_t epoch;
    Routine routine;
    double wakeTime = 0;
    uint64_t waitFrame = 0;

    bool isLive() const { return owner && owner->routineEpoch_ == epoch && !routine.done(); }
  };

  struct Delayed {
    Ref<Component> owner;  // emptied once it has run or is cancelled
    std::string name;
    double dueTime;
    std::function<void()> action;
  };

  void resume(Running& running);
  void resumeWhere(const std::function<bool(const Running&)>& isDue);
  bool hasWaitedOut(const Running& running) const;
  void runDelayedCalls();

  const Clock& clock_;
  uint64_t lastId_ = 0;
  // Held by pointer so that a Running keeps its address when its routine starts others and the
  // vector grows.
  std::vector<std::unique_ptr<Running>> routines_;
  std::vector<Delayed> delayed_;
};

}  // namespace cc
