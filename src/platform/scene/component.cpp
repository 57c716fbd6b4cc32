/*
 * Passes a component's requests on to the current world: enabling to its refresh, routines and
 * delayed calls to its scheduler. Named calls and routines are first looked up in the component's
 * own tables. It also writes the log line for faults that guarded() catches.
 */
#include "platform/scene/component.h"

#include <cxxabi.h>

#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace cc {
namespace {

std::string typeName(const Entity& entity) {
  // The demangler allocates with malloc, hence std::free. It returns null on failure, and the raw
  // name is used instead.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(entity).name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : typeid(entity).name();
}

template <class Registry>
auto& registered(Registry& registry, std::string_view name) {
  const auto found = registry.find(name);
  if (found == registry.end()) throw GameError(fmt::format("nothing is registered as \"{}\"", name));
  return found->second;
}

Scheduler& scheduler() { return World::current().scheduler; }

}  // namespace

void reportFault(const Entity& culprit, const std::exception& fault) {
  const auto* component = dynamic_cast<const Component*>(&culprit);
  // A culprit that is neither a component nor an object is logged with an empty object name.
  const Object* object = component ? component->object().get() : dynamic_cast<const Object*>(&culprit);
  logging::error(fmt::format("{} on \"{}\": {}", typeName(culprit), object ? object->name : "", fault.what()));
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake the flag alone changes.
  if (awake_) World::current().refresh({this});
}

RoutineId Component::startRoutine(Routine routine) {
  // On an inactive object the routine is dropped without running.
  return object_->activeInHierarchy() ? scheduler().start(*this, std::move(routine)) : RoutineId::None;
}

RoutineId Component::startRoutine(std::string_view routineName, int argument) {
  // The lookup comes first, so an unknown name throws even on an inactive object.
  return startRoutine(registered(routines_, routineName)(argument));
}

void Component::stopRoutine(RoutineId routine) { scheduler().stop(routine); }

void Component::after(float seconds, std::function<void()> action) {
  scheduler().delay(*this, "", seconds, std::move(action));
}

void Component::invoke(std::string_view callName, float seconds) {
  // Looked up now, not when due, so a wrong name throws in the caller.
  scheduler().delay(*this, callName, seconds, registered(calls_, callName));
}

void Component::cancelInvoke(std::string_view callName) { scheduler().cancel(*this, callName); }

bool Component::isInvoking(std::string_view callName) const { return scheduler().isPending(*this, callName); }

void Component::call(std::string_view callName) { registered(calls_, callName)(); }

}  // namespace cc
