/*
 * Runs routines and delayed calls on behalf of components. A routine runs inside start() up to its
 * first wait; after that, three resume functions each give resumeWhere() a test for the waits they
 * serve. stop() and cancel() only empty an owner, and the entry is erased at the end of a pass, so
 * the code that a pass calls can use them without shifting the list under the loop.
 */
#include "platform/scene/scheduler.h"

namespace cc {
namespace {

constexpr double kTimeSlack = Clock::kTimeSlack;

}  // namespace

RoutineId Scheduler::start(Component& owner, Routine routine) {
  const auto id = RoutineId(++lastId_);
  routines_.push_back(std::make_unique<Running>(Running{id, &owner, owner.routineEpoch_, std::move(routine)}));
  resume(*routines_.back());
  return id;
}

void Scheduler::stop(RoutineId id) {
  for (const auto& running : routines_) {
    if (running->id == id) running->owner = {};
  }
}

void Scheduler::resume(Running& running) {
  // Needs a live owner: start() has just stored one, and resumeWhere() checks isLive() first.
  guarded(*running.owner, [&] { running.routine.resume(); });
  if (running.routine.done()) return;
  const Wait wait = running.routine.wait();
  // A wait of 2 s begun at time 10 wakes at 12, on the unscaled clock for RealSeconds and on the
  // scaled one otherwise.
  running.wakeTime = (wait.kind == Wait::Kind::RealSeconds ? clock_.unscaledTime : clock_.time) + wait.seconds;
  running.waitFrame = clock_.frame;
}

void Scheduler::resumeWhere(const std::function<bool(const Running&)>& isDue) {
  // The count is fixed first, so a routine started during the pass, which has already run to its
  // first wait, is not resumed again by it.
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    Running& running = *routines_[i];
    if (running.isLive() && isDue(running)) resume(running);
  }
  std::erase_if(routines_, [](const auto& running) { return !running->isLive(); });
}

bool Scheduler::hasWaitedOut(const Running& running) const {
  // Without this, a wait for a frame or for 0 seconds begun earlier in this frame would end in the
  // same frame.
  if (running.waitFrame == clock_.frame) return false;
  switch (running.routine.wait().kind) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::Seconds: return clock_.time + kTimeSlack >= running.wakeTime;
    case Wait::Kind::RealSeconds: return clock_.unscaledTime + kTimeSlack >= running.wakeTime;
    default: return false;
  }
}

void Scheduler::resumeAfterStep() {
  resumeWhere([](const Running& running) { return running.routine.wait().kind == Wait::Kind::Step; });
}

void Scheduler::resumeAtEndOfFrame() {
  resumeWhere([](const Running& running) { return running.routine.wait().kind == Wait::Kind::EndOfFrame; });
}

void Scheduler::runDue() {
  runDelayedCalls();
  resumeWhere([this](const Running& running) { return hasWaitedOut(running); });
}

void Scheduler::delay(Component& owner, std::string_view name, float seconds, std::function<void()> action) {
  delayed_.push_back({&owner, std::string(name), clock_.time + seconds, std::move(action)});
}

void Scheduler::cancel(const Component& owner, std::string_view name) {
  for (Delayed& call : delayed_) {
    if (call.owner.get() == &owner && call.name == name) call.owner = {};
  }
}

bool Scheduler::isPending(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(delayed_,
                             [&](const Delayed& call) { return call.owner.get() == &owner && call.name == name; });
}

void Scheduler::runDelayedCalls() {
  std::ranges::stable_sort(delayed_, {}, &Delayed::dueTime);
  // The sort lets the loop stop at the first call not yet due, and being stable it keeps calls due
  // at the same time in the order they were made.
  for (size_t i = 0, count = delayed_.size(); i < count && delayed_[i].dueTime <= clock_.time + kTimeSlack; ++i) {
    // Owner and action are moved out before the call, since the action may use delay() and make
    // the vector move its elements. The emptied owner also stops this entry from counting in
    // isPending().
    const Ref<Component> owner = std::exchange(delayed_[i].owner, {});
    const auto action = std::move(delayed_[i].action);
    if (owner) guarded(*owner, action);
  }
  std::erase_if(delayed_, [](const Delayed& call) { return !call.owner; });
}

}  // namespace cc
