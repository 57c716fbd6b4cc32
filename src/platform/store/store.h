#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/scene/date.h"

namespace cc {

// The saved state: read from memory, and written as one transaction at the end of each frame that changed it.
// An entry of another kind reads as absent. An engine that was given no save folder keeps it in memory only.
namespace store {

template <class T>  // int, float, std::string, or DateTime, which is kept as text
std::optional<T> read(const std::string& name);
template <class T>
void write(const std::string& name, const T& value);

}  // namespace store

// One saved entry. The catalogues spell each name once, so that it has one kind and a typo does not compile.
template <class T>
struct SavedKey {
  std::string name;

  bool exists() const { return store::read<T>(name).has_value(); }
  T get(T fallback = T{}) const { return store::read<T>(name).value_or(fallback); }
  void set(const T& value) const { store::write<T>(name, value); }

  void setIfAbsent(const T& value) const {
    if (!exists()) set(value);
  }

  // Whole numbers stop at their limits and never wrap round.
  void add(T amount) const requires std::is_arithmetic_v<T> {
    if constexpr (std::is_integral_v<T>) {
      set(T(std::clamp<int64_t>(int64_t(get()) + amount, INT32_MIN, INT32_MAX)));
    } else {
      set(get() + amount);
    }
  }
};

}  // namespace cc
