#pragma once

#include <map>

#include "platform/base/error.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/time.h"

namespace cc {

class Collider;
struct Collision;

// One behaviour of an object. Public fields are its authored data, set by the content that builds it.
class Component : public Entity {
 public:
  static constexpr int kEarly = -100;
  static constexpr int kLate = 100;

  Ref<Object> object() const { return object_; }

  template <class T>
  Ref<T> get() const {
    return object_->get<T>();
  }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const { return running_; }

  // Within each phase, lower orders run first and equal ones in the order in which they were made.
  virtual int order() const { return 0; }

  virtual void Awake() {}  // when the object is first active, even if the component is disabled
  virtual void OnEnable() {}
  virtual void Start() {}  // before the first update
  // A component that does not override one of these three is asked once and then left out of that phase.
  virtual void FixedUpdate() { unusedPhases_ |= kFixedUpdate; }
  virtual void Update() { unusedPhases_ |= kUpdate; }
  virtual void LateUpdate() { unusedPhases_ |= kLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // only after an Awake
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // These reach the enabled components on the collider's object and on its body's object.
  virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
  virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
  virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

  // Runs at once up to its first wait. It ends when the object is deactivated, and never starts on an inactive one.
  RoutineId startRoutine(Routine routine);
  RoutineId startRoutine(std::string_view routineName, int argument = 0);
  void stopRoutine(RoutineId routine);
  void stopAllRoutines() { ++routineEpoch_; }

  // Delayed calls count scaled seconds, go on while the object is inactive, and die with the component.
  void after(float seconds, std::function<void()> action);
  void invoke(std::string_view callName, float seconds);
  void cancelInvoke(std::string_view callName);
  bool isInvoking(std::string_view callName) const;

  bool hasCall(std::string_view callName) const { return calls_.contains(callName); }
  void call(std::string_view callName);

  // Subscribes until this component is next disabled: call it in OnEnable, and there is nothing to undo.
  template <class EventType, class T, class Method>
  void listen(EventType& event, Method T::*method) {
    event.subscribeWhileEnabled(Ref<T>(static_cast<T*>(this)), method);
  }
  uint32_t timesDisabled() const { return timesDisabled_; }

 protected:
  // Names for invoke, sendMessage and startRoutine; register them in the constructor or in Awake.
  template <class T>
  void registerCall(std::string callName, void (T::*method)()) {
    calls_[std::move(callName)] = [this, method] { (static_cast<T*>(this)->*method)(); };
  }

  template <class T, class... Argument>
  void registerRoutine(std::string routineName, Routine (T::*method)(Argument...)) {
    routines_[std::move(routineName)] = [this, method]([[maybe_unused]] int argument) {
      return (static_cast<T*>(this)->*method)(Argument(argument)...);
    };
  }

 private:
  friend class World;
  friend class Scheduler;

  enum Phase : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  Object* object_ = nullptr;
  uint64_t serial_ = 0;
  uint32_t routineEpoch_ = 0;
  uint32_t timesDisabled_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  uint8_t unusedPhases_ = 0;
  uint8_t listedPhases_ = 0;
  std::map<std::string, std::function<void()>, std::less<>> calls_;
  std::map<std::string, std::function<Routine(int)>, std::less<>> routines_;
};

void reportFault(const Entity& culprit, const std::exception& fault);

// Runs game code on behalf of `culprit`. What it throws is logged under that name, unless it is fatal.
template <class Action>
void guarded(const Entity& culprit, Action&& action) {
  try {
    action();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& fault) {
    reportFault(culprit, fault);
  }
}

// The enabled components of one type, in the order in which they were enabled. The type joins the list in OnEnable
// and leaves it in OnDisable.
template <class T>
struct LiveList {
  static inline std::vector<T*> items;

  static void join(T* component) { items.push_back(component); }
  static void leave(T* component) { std::erase(items, component); }
};

}  // namespace cc
