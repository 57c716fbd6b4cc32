/*
 * Free functions that act on the current world. Creation, destruction and lookup by tag are passed
 * on to it, instantiation wraps building and placing in one assembly, and the other searches walk
 * the tree from its active roots.
 */
#include "platform/scene/world.h"

namespace cc {

Ref<Object> newObject(std::string name, Ref<Object> parent) { return World::current().create(std::move(name), parent); }

void assemble(const std::function<void()>& build) { World::current().assemble(build); }

Ref<Object> instantiate(const Prefab& prefab, Ref<Object> parent) {
  Ref<Object> made;
  assemble([&] {
    if (!prefab) throw GameError("instantiated a prefab that was never set");
    made = prefab();
    if (parent) made->setParent(parent, Object::Keep::LocalPose);
  });
  return made;
}

Ref<Object> instantiate(const Prefab& prefab, vec3 position, quat rotation, Ref<Object> parent) {
  Ref<Object> made;
  assemble([&] {
    // The parent is set in here, before the world pose, because the setters below convert through
    // it. The nested assembly must not wake anything on its return, as the object is not yet
    // placed.
    made = instantiate(prefab, parent);
    made->setPosition(position);
    made->setRotation(rotation);
  });
  return made;
}

void destroy(Ref<Object> object, float delay) { World::current().doom(object, delay); }

void destroy(Ref<Component> component) { World::current().doom(component); }

void keepAcrossLoads(Ref<Object> object) { World::current().keepAcrossLoads(*object); }

Ref<Object> findWithTag(std::string_view tag) { return World::current().findWithTag(tag); }

Ref<Object> findObject(std::string_view name) {
  auto pending = activeRoots();
  // Breadth first, so the match nearest to a root wins. The list grows during the walk, hence the
  // index. An inactive child is not queued, which leaves out its whole subtree.
  for (size_t i = 0; i < pending.size(); ++i) {
    if (pending[i]->name == name) return pending[i];
    for (const Ref<Object>& child : pending[i]->children()) {
      if (child->activeSelf()) pending.push_back(child);
    }
  }
  return {};
}

std::vector<Ref<Object>> activeRoots() {
  std::vector<Ref<Object>> list;
  for (const auto& root : World::current().roots) {
    if (root->activeSelf()) list.push_back(root.get());
  }
  return list;
}

}  // namespace cc
