#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace cc {

// A reading of the local wall clock.
using DateTime = std::chrono::local_seconds;

namespace Date {

DateTime now();
int dayOfMonth(DateTime moment);

// ISO 8601 without a zone: "2026-01-14T23:00:00".
std::string toText(DateTime moment);
std::optional<DateTime> parse(std::string_view text);

}  // namespace Date
}  // namespace cc
