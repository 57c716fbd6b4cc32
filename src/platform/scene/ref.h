#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace cc {

class Entity;

namespace handles {

struct Handle {
  uint32_t slot = 0;  // slot 0 is always empty
  uint32_t generation = 0;
};

struct Slot {
  Entity* entity = nullptr;
  uint32_t generation = 0;
};

// Outlives every engine, so a handle kept in a static reads as empty in the next one.
inline std::vector<Slot> slots(1);

inline Entity* resolve(Handle handle) {
  const Slot& slot = slots[handle.slot];
  return slot.generation == handle.generation ? slot.entity : nullptr;
}

[[noreturn]] void failEmpty(const char* where);

}  // namespace handles

// Anything that a Ref can point at. Main thread only.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  handles::Handle handle() const { return handle_; }

 private:
  handles::Handle handle_;
};

// A reference that reads as empty once its target is destroyed; using an empty one is a GameError.
// T may be incomplete wherever the reference is only stored or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? target->handle() : handles::Handle{}) {}

  template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
  Ref(const Ref<Derived>& other) : handle_(other.handle()) {}

  explicit operator bool() const { return handles::resolve(handle_) != nullptr; }
  T* get() const { return static_cast<T*>(handles::resolve(handle_)); }
  T& operator*() const { return *operator->(); }

  T* operator->() const {
    T* target = get();
    if (!target) handles::failEmpty(__PRETTY_FUNCTION__);
    return target;
  }

  friend bool operator==(const Ref& a, const Ref& b) {
    return handles::resolve(a.handle_) == handles::resolve(b.handle_);
  }

  handles::Handle handle() const { return handle_; }

 private:
  handles::Handle handle_;
};

}  // namespace cc
