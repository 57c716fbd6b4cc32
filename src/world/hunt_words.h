#pragma once

#include <array>
#include <string_view>

namespace cc {

// The words of the word hunt; the saved word number counts them from 1.
inline constexpr std::array<std::string_view, 6> kHuntWords{"CRAZY", "KEY", "RACE", "RALLY", "SAFE", "WASH"};

}  // namespace cc
