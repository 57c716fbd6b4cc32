/*
 * Creates objects and leads their components through Awake, OnEnable, Start and the update phases.
 * refreshOne() compares a component's flags with the state of its object and makes the calls that
 * are due; when one begins to run, enlist() puts it in the lists that runStarts() and run() work
 * through. During assemble() the components that should wake gather in unwoken_ instead, and wake
 * together when the outermost build has returned.
 */
#include "platform/scene/world.h"

namespace cc {
namespace {

World* currentWorld = nullptr;

}  // namespace

World::World(uint64_t seed) : randomState(seed) {
  if (currentWorld) throw FatalError("only one engine can run at a time");
  currentWorld = this;
}

World::~World() {
  // The objects go while current() still answers, as it would throw for a destructor that asked
  // for the world later.
  roots.clear();
  currentWorld = nullptr;
}

World& World::current() {
  if (!currentWorld) throw FatalError("no engine is running");
  return *currentWorld;
}

Ref<Object> World::create(std::string name, Ref<Object> parent) {
  std::unique_ptr<Object> object(new Object(std::move(name)));
  const Ref<Object> made = object.get();
  if (parent) {
    object->parent_ = parent.get();
    object->layer = parent->layer;
    object->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  made->siblings().push_back(std::move(object));
  return made;
}

void World::adopt(Component& component, Object& object) {
  component.object_ = &object;
  component.serial_ = ++lastSerial_;
  refreshOne(component);
}

void World::assemble(const std::function<void()>& build) {
  ++assembling_;
  try {
    build();
  } catch (...) {
    if (--assembling_ == 0) unwoken_.clear();
    throw;
  }
  // Builds can nest: an inner one takes the count from 2 to 1 and wakes nothing, and the outer one
  // reaches 0 and wakes them all. The list is emptied first because an Awake may start another
  // build.
  if (--assembling_ == 0) refresh(std::exchange(unwoken_, {}));
}

void World::sortByOrder(std::vector<Ref<Component>>& components) {
  std::erase_if(components, [](const Ref<Component>& component) { return !component; });
  // The serial is unique and settles ties by age: (0, 7), (0, 3) and (-1, 9) sort to serials 9, 3,
  // 7.
  std::ranges::sort(components, {}, [](const Ref<Component>& c) { return std::pair(c->order(), c->serial_); });
}

void World::refresh(std::vector<Ref<Component>> components) {
  sortByOrder(components);
  for (const Ref<Component>& component : components) refreshOne(*component);
}

void World::refreshOne(Component& component) {
  if (!component.awake_) {
    if (!component.object_->activeInHierarchy()) return;
    if (assembling_ > 0) return unwoken_.push_back(&component);
    component.awake_ = true;
    guarded(component, [&] { component.Awake(); });
  }
  // Worked out after Awake, which may itself have disabled the component or its object.
  const bool shouldRun = component.enabled_ && component.object_->activeInHierarchy();
  if (shouldRun == component.running_) return;
  // Set before the callbacks, so that a nested refresh compares with the new state and does not
  // repeat the call.
  component.running_ = shouldRun;
  if (shouldRun) {
    enlist(component);
    guarded(component, [&] { component.OnEnable(); });
  } else {
    ++component.timesDisabled_;
    guarded(component, [&] { component.OnDisable(); });
  }
}

void World::enlist(Component& component) {
  if (!component.started_) unstarted_.push_back(&component);
  for (PhaseList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) {
    // A disabled component stays listed until the next run() of that phase. If it is enabled again
    // before then, this check keeps it from being entered twice.
    if ((component.listedPhases_ | component.unusedPhases_) & list->phase) continue;
    component.listedPhases_ |= list->phase;
    list->components.push_back(&component);
    list->sorted = false;
  }
}

void World::runStarts() {
  // A Start may set other components running; they land in the emptied list and start in this same
  // call.
  while (!unstarted_.empty()) {
    auto batch = std::exchange(unstarted_, {});
    sortByOrder(batch);
    for (const Ref<Component>& component : batch) {
      // One enabled twice before its start is listed twice, and started_ stops the second entry.
      // One disabled by now is dropped, and enlist() adds it again when it next runs.
      if (component->started_ || !component->running_) continue;
      component->started_ = true;
      guarded(*component, [&] { component->Start(); });
    }
  }
}

void World::run(PhaseList& list) {
  if (!std::exchange(list.sorted, true)) sortByOrder(list.components);
  // Components enlisted during the pass are left for the next one, and the index stays valid when
  // the vector grows.
  for (size_t i = 0, count = list.components.size(); i < count; ++i) {
    Component* component = list.components[i].get();
    if (component && component->running_ && component->started_)
      guarded(*component, [&] { (component->*list.call)(); });
  }
  std::erase_if(list.components, [&](const Ref<Component>& component) {
    if (!component) return true;
    const bool leaves = !component->running_ || (component->unusedPhases_ & list.phase);
    if (leaves) component->listedPhases_ &= ~list.phase;
    return leaves;
  });
}

void World::notifyAll(const std::function<void(Component&)>& call) {
  auto components = findComponents<Component>();
  sortByOrder(components);
  for (const Ref<Component>& component : components) {
    if (component->running_) guarded(*component, [&] { call(*component); });
  }
}

void World::noteTagged(Ref<Object> object) {
  std::erase_if(tagged_, [](const Ref<Object>& old) { return !old; });
  tagged_.push_back(object);
}

// Entries may be stale after a tag changes, so the current tag is compared. Among several matches
// the one noted first wins.
Ref<Object> World::findWithTag(std::string_view tag) const {
  for (const Ref<Object>& object : tagged_) {
    if (object && object->activeInHierarchy() && object->tag() == tag) return object;
  }
  return {};
}

}  // namespace cc
