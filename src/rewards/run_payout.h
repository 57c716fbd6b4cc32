#pragma once

#include <array>
#include <string>

namespace cc {

class QJ_PlayerHandler;

// What a finished run has earned, row by row as the results list it.
struct RunPayout {
  static constexpr int kRows = 4;

  struct Row {
    std::string figure;
    int coins = 0;
  };

  // The distance; then near misses, high-speed and wrong-way time, or a drag race's perfect and good shifts and start.
  std::array<Row, kRows> rows;

  int total() const;
};

RunPayout payoutOf(const QJ_PlayerHandler& player, bool dragRace);

}  // namespace cc
