/*
 * Keeps the tree of objects. An object is owned by its parent's child list or, without a parent,
 * by the world's list of roots, and changes place by moving that unique_ptr. A change of parent or
 * activity first settles the flags of the whole subtree and only then passes the affected
 * components to the world.
 */
#include "platform/scene/object.h"

#include "platform/scene/world.h"

namespace cc {

Object::Object(std::string objectName) : name(std::move(objectName)) { ++World::current().objectCount; }

Object::~Object() {
  // Cleared by hand to fix the order: implicit destruction runs against the order of declaration
  // and would take the components before the children.
  children_.clear();
  components_.clear();
  --World::current().objectCount;
}

void Object::setTag(std::string tag) {
  if (tag_.empty()) World::current().noteTagged(this);
  tag_ = std::move(tag);
}

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActivity();
}

void Object::refreshActivity() {
  std::vector<Ref<Component>> changed;
  spreadActivity(changed);
  World::current().refresh(std::move(changed));
}

void Object::spreadActivity(std::vector<Ref<Component>>& changed) {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Descendants depend on this object only through this flag, so when it stays the same the walk
  // can stop. Activating an object under an inactive parent therefore changes activeSelf_ and
  // nothing else.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) {
    if (!active) component->stopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : children_) child->spreadActivity(changed);
}

Ref<Object> Object::root() { return parent_ ? parent_->root() : this; }

Ref<Object> Object::child(int index) const { return at(children_, index).get(); }

std::vector<Ref<Object>> Object::children() const {
  std::vector<Ref<Object>> list;
  list.reserve(children_.size());
  for (const auto& child : children_) list.push_back(child.get());
  return list;
}

// Depth first: all that lies below one child is searched before the next child is looked at, so a
// deep match can win over a later direct child.
Ref<Object> Object::find(std::string_view descendantName) const {
  for (const auto& child : children_) {
    if (child->name == descendantName) return child.get();
    if (const Ref<Object> found = child->find(descendantName)) return found;
  }
  return {};
}

bool Object::isWithin(Ref<Object> ancestor) const {
  return ancestor.get() == this || (parent_ && parent_->isWithin(ancestor));
}

std::vector<std::unique_ptr<Object>>& Object::siblings() const {
  return parent_ ? parent_->children_ : World::current().roots;
}

int Object::siblingIndex() const {
  const auto& list = siblings();
  return int(std::ranges::find(list, this, &std::unique_ptr<Object>::get) - list.begin());
}

// The result is the sole owner, so dropping it destroys the object with its subtree. parent_ is
// left as it was, and the caller must put the object back into a list that agrees with it.
std::unique_ptr<Object> Object::detach() {
  const auto place = siblings().begin() + siblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  siblings().erase(place);
  return self;
}

void Object::setSiblingIndex(int index) {
  std::unique_ptr<Object> self = detach();
  // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C.
  siblings().insert(siblings().begin() + std::clamp(index, 0, int(siblings().size())), std::move(self));
}

void Object::setParent(Ref<Object> parent, Keep keep) {
  // isWithin also holds for the object itself, so this refuses self-parenting as well as loops, in
  // which objects would own each other.
  if (parent && parent->isWithin(this)) throw GameError(fmt::format("{} cannot be its own ancestor", name));
  const WorldPose before = world();
  const vec3 scaleBefore = worldScale();
  std::unique_ptr<Object> self = detach();
  // Must come between detaching and inserting, because siblings() picks the list by parent_.
  parent_ = parent.get();
  siblings().push_back(std::move(self));
  invalidateWorld();
  if (keep == Keep::WorldPose) {
    setPrecisePosition(before.position);
    setRotation(before.rotation);
    const vec3 scale = worldScale();
    // Rescales by the ratio of old to new world scale. With local scale 2, moving from no parent
    // to one scaled 4 makes the world scale 8, so the local one becomes 2 * 2 / 8 = 0.5. A zero on
    // one axis would divide by zero, so the local scale then stays.
    if (scale.x * scale.y * scale.z != 0) setLocalScale(localScale_ * scaleBefore / scale);
  }
  refreshActivity();
}

Ref<Object> Object::addChild(std::string childName, vec3 localPosition) {
  const Ref<Object> child = newObject(std::move(childName), this);
  child->setLocalPosition(localPosition);
  return child;
}

void Object::attach(std::unique_ptr<Component> component) {
  Component* added = component.get();
  components_.push_back(std::move(component));
  World::current().adopt(*added, *this);
}

void Object::sendMessage(std::string_view callName) {
  bool received = false;
  // The count is taken first, so components added by a call do not get this message. Indexing
  // stays valid if such an addition reallocates the list.
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    Component& component = *components_[i];
    if (!component.hasCall(callName)) continue;
    received = true;
    guarded(component, [&] { component.call(callName); });
  }
  if (!received) throw GameError(fmt::format("nothing on {} takes the message {}", name, callName));
}

}  // namespace cc
