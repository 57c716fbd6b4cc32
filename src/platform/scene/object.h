#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace cc {

class Component;

enum class Search { ActiveOnly, IncludeInactive };

// A named place in the scene that carries components and children.
class Object final : public Entity {
 public:
  ~Object() override;

  std::string name;
  int layer = 0;  // 0..31; a new child starts on its parent's

  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Hierarchy.
  Ref<Object> parent() const { return parent_; }
  Ref<Object> root();
  int childCount() const { return int(children_.size()); }
  Ref<Object> child(int index) const;
  std::vector<Ref<Object>> children() const;
  // The first descendant of that name, active or not; empty when there is none.
  Ref<Object> find(std::string_view descendantName) const;
  bool isWithin(Ref<Object> ancestor) const;  // true for the ancestor itself
  int siblingIndex() const;
  void setSiblingIndex(int index);
  enum class Keep { WorldPose, LocalPose };
  void setParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
  Ref<Object> addChild(std::string childName, vec3 localPosition = vec3(0));

  // Pose in the parent.
  vec3 localPosition() const { return localPosition_; }
  quat localRotation() const { return localRotation_; }
  vec3 localEulerAngles() const { return toEuler(localRotation_); }
  vec3 localScale() const { return localScale_; }
  void setLocalPosition(vec3 position);
  void setLocalRotation(quat rotation);
  void setLocalEulerAngles(vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
  void setLocalScale(vec3 scale);
  // The point of the parent from which the local position is measured. The canvas sets it from the anchors.
  void setAnchorOffset(vec2 offset);

  // Pose in the world. 50 km out a float moves in steps of 4 mm, so positions are kept as doubles: whatever follows
  // or draws a moving car uses the precise pair.
  vec3 position() const { return precisePosition(); }
  dvec3 precisePosition() const { return world().position; }
  quat rotation() const { return world().rotation; }
  vec3 eulerAngles() const { return toEuler(rotation()); }
  const mat3& basis() const { return world().basis; }  // rotation and scale
  vec3 worldScale() const;
  vec3 right() const { return rotation() * kRight; }
  vec3 up() const { return rotation() * kUp; }
  vec3 forward() const { return rotation() * kForward; }
  void setPosition(vec3 position) { setPrecisePosition(position); }
  void setPrecisePosition(dvec3 position);
  void setRotation(quat rotation);
  void setEulerAngles(vec3 degrees) { setRotation(fromEuler(degrees)); }
  void translate(vec3 worldOffset) { setPrecisePosition(precisePosition() + dvec3(worldOffset)); }
  void rotate(vec3 localDegrees) { setLocalRotation(localRotation_ * fromEuler(localDegrees)); }
  void lookAt(dvec3 point) { setRotation(lookRotation(point - precisePosition())); }
  vec3 transformPoint(vec3 local) const { return precisePosition() + dvec3(basis() * local); }
  vec3 inverseTransformPoint(dvec3 point) const;
  vec3 inverseTransformDirection(vec3 direction) const { return glm::conjugate(rotation()) * direction; }

  // Components. Outside instantiate() and assemble(), a component added to an active object wakes at once.
  template <class T, class... Args>
  Ref<T> add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = component.get();
    attach(std::move(component));
    return added;
  }

  // The getters answer empty when there is none, and the searches start at this object.
  template <class T>
  Ref<T> get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> getAll() const {
    std::vector<Ref<T>> found;
    collect(found);
    return found;
  }

  template <class T>
  Ref<T> getInParent() const {
    const Ref<T> own = get<T>();
    return own || !parent_ ? own : parent_->getInParent<T>();
  }

  template <class T>
  Ref<T> getInChildren(Search search = Search::ActiveOnly) const {
    Ref<T> found = get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) {
      if (children_[i]->isSearched(search)) found = children_[i]->getInChildren<T>(search);
    }
    return found;
  }

  template <class T>
  std::vector<Ref<T>> getAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    collectBelow(found, search);
    return found;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Runs the call registered under that name on each component that has one; it is an error when none has.
  void sendMessage(std::string_view callName);

 private:
  friend class World;

  struct WorldPose {
    dvec3 position{0};
    quat rotation{1, 0, 0, 0};
    mat3 basis{1};
  };

  explicit Object(std::string objectName);

  const WorldPose& world() const {
    if (worldStale_) computeWorld();
    return world_;
  }
  void computeWorld() const;
  void invalidateWorld();
  void attach(std::unique_ptr<Component> component);
  void refreshActivity();
  void spreadActivity(std::vector<Ref<Component>>& changed);
  std::vector<std::unique_ptr<Object>>& siblings() const;
  std::unique_ptr<Object> detach();
  bool isSearched(Search search) const { return activeSelf_ || search == Search::IncludeInactive; }

  template <class T>
  void collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }

  template <class T>
  void collectBelow(std::vector<Ref<T>>& found, Search search) const {
    collect(found);
    for (const auto& child : children_) {
      if (child->isSearched(search)) child->collectBelow(found, search);
    }
  }

  std::string tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool survivesLoads_ = false;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  dvec3 localPosition_{0};
  quat localRotation_{1, 0, 0, 0};
  vec3 localScale_{1};
  vec2 anchorOffset_{0};
  mutable WorldPose world_;
  mutable bool worldStale_ = true;
};

// A prepared object: builds its objects, sets their authored fields and returns the root.
using Prefab = std::function<Ref<Object>()>;

Ref<Object> newObject(std::string name, Ref<Object> parent = {});

// Components made during `build` wake together when it returns, with all their fields set.
void assemble(const std::function<void()>& build);

// The prefab is built and placed before any of its components wakes. With only a parent it keeps its local pose.
Ref<Object> instantiate(const Prefab& prefab, Ref<Object> parent = {});
Ref<Object> instantiate(const Prefab& prefab, vec3 position, quat rotation = kNoRotation, Ref<Object> parent = {});

// Takes effect at the end of the frame in which the delay (scaled seconds) has run out. An empty target is ignored.
void destroy(Ref<Object> object, float delay = 0);
void destroy(Ref<Component> component);
// The object's root stays when another scene is loaded.
void keepAcrossLoads(Ref<Object> object);

// These look at active objects only. By tag is cheap; the others walk the whole scene, so keep what they find.
Ref<Object> findWithTag(std::string_view tag);
Ref<Object> findObject(std::string_view name);
std::vector<Ref<Object>> activeRoots();

template <class T>
Ref<T> findComponent() {
  for (const Ref<Object>& root : activeRoots()) {
    if (const Ref<T> found = root->getInChildren<T>()) return found;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> findComponents() {
  std::vector<Ref<T>> found;
  for (const Ref<Object>& root : activeRoots()) {
    for (const Ref<T>& component : root->getAllInChildren<T>()) found.push_back(component);
  }
  return found;
}

}  // namespace cc
