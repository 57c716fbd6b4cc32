#include "platform/scene/world.h"

namespace cc {

void World::doom(Ref<Object> object, float delay) { doomedObjects_.push_back({object, clock.time + delay}); }

void World::doom(Ref<Component> component) { doomedComponents_.push_back(component); }

void World::destroyDoomed() {
  for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
    if (component) destroyNow(*component);
  }
  std::vector<Ref<Object>> due;
  std::erase_if(doomedObjects_, [&](const Doomed& doomed) {
    if (doomed.object && doomed.time > clock.time) return false;
    due.push_back(doomed.object);
    return true;
  });
  destroyNow(due);
}

void World::unload(Unload what) {
  unloading = true;
  // A component may make objects on its way out, so go on until none is left.
  while (true) {
    std::vector<Ref<Object>> leaving;
    for (const auto& root : roots) {
      if (what == Unload::Everything || !root->survivesLoads_) leaving.push_back(root.get());
    }
    if (leaving.empty()) break;
    destroyNow(leaving);
  }
  unloading = false;
}

// All of them are disabled before any is deleted, so a component can still reach its neighbours as it goes.
void World::destroyNow(const std::vector<Ref<Object>>& objects) {
  for (const Ref<Object>& object : objects) {
    if (object) object->setActive(false);
  }
  for (const Ref<Object>& object : objects) {
    if (!object) continue;
    for (const auto& component : object->getAllInChildren<Component>(Search::IncludeInactive)) sayFarewell(*component);
  }
  for (const Ref<Object>& object : objects) {
    if (object) object->detach().reset();
  }
}

void World::destroyNow(Component& component) {
  sayFarewell(component);
  std::erase_if(component.object_->components_, [&](const auto& owned) { return owned.get() == &component; });
}

void World::sayFarewell(Component& component) {
  component.setEnabled(false);
  if (std::exchange(component.awake_, false)) guarded(component, [&] { component.OnDestroy(); });
}

}  // namespace cc
