#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/base/error.h"
#include "platform/scene/date.h"

namespace cc {

// The saved state: read from memory, and written as one transaction at the end of each frame that changed it.
// An entry of another kind reads as absent. An engine that was given no save folder keeps it in memory only.
namespace store {

template <class T>  // int, float, std::string, or DateTime, which is kept as text
std::optional<T> read(std::string_view name);
template <class T>
void write(std::string_view name, const T& value);

}  // namespace store

// One saved entry. The catalogues spell each name once, so that it has one kind and a typo does not compile.
template <class T>
class SavedKey {
 public:
  // The name is kept in place, so a catalogue of constants costs nothing at start-up.
  constexpr explicit SavedKey(std::string_view name) : length_(name.size()) {
    if (length_ > letters_.size()) throw GameError("the name of a saved entry is too long");
    name.copy(letters_.data(), length_);
  }

  std::string_view name() const { return {letters_.data(), length_}; }

  bool exists() const { return store::read<T>(name()).has_value(); }
  T get(T fallback = T{}) const { return store::read<T>(name()).value_or(fallback); }
  void set(const T& value) const { store::write<T>(name(), value); }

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

  // The value when it lies in first..last, and `first` otherwise: a save is outside input.
  T within(T first, T last) const requires std::is_arithmetic_v<T> {
    const T value = get(first);
    return value >= first && value <= last ? value : first;
  }

  // The value as an index into a list of `count` entries; 0 when it is none.
  int index(size_t count) const requires std::is_integral_v<T> { return within(0, int(count) - 1); }

 private:
  std::array<char, 64> letters_{};
  size_t length_;
};

}  // namespace cc
