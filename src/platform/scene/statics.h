#pragma once

#include <functional>
#include <vector>

namespace cc {

// What each new engine runs to put the statics back.
inline std::vector<std::function<void()>>& staticResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

// A value that survives scene loads and returns to its first value when a new engine is made:
//   static inline Static<bool> gameOver{false};
// A static Ref or Event needs no such wrapper, since what it holds dies with the engine.
template <class T>
class Static {
 public:
  Static() : Static(T{}) {}
  explicit Static(T first) : value_(first) {
    staticResets().push_back([this, first] { value_ = first; });
  }
  Static(const Static&) = delete;

  Static& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  Static& operator=(const Static& other) { return *this = other.value_; }

  operator const T&() const { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  T value_;
};

}  // namespace cc
