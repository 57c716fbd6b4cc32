#pragma once

#include "platform/scene/component.h"

namespace cc {

// Makes `candidate` the instance and keeps it across scene loads, or destroys its object when there is another.
template <class T>
bool claimInstance(Ref<T>& instance, T* candidate) {
  if (instance && instance.get() != candidate) {
    destroy(candidate->object());
    return false;
  }
  instance = candidate;
  keepAcrossLoads(candidate->object());
  return true;
}

// The base of a manager that lives as long as the process.
template <class T>
class Singleton : public Component {
 public:
  static inline Ref<T> Instance;

 protected:
  void Awake() override { claimInstance(Instance, static_cast<T*>(this)); }
};

}  // namespace cc
