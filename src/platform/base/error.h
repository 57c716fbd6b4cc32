#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace cc {

// A slip in game code, such as using an empty handle. The loop logs it and the frame goes on.
struct GameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The game cannot run: no display, a missing or malformed asset. The program prints it and exits.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The entry of an authored list; an index outside it is a GameError.
template <class List>
decltype(auto) at(List& list, long index) {
  if (index < 0 || index >= long(std::size(list))) {
    throw GameError(fmt::format("index {} is outside a list of {}", index, std::size(list)));
  }
  return list[size_t(index)];
}

}  // namespace cc
