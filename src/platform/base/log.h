#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

// Plain lines on standard error.
namespace cc::logging {

void info(std::string_view line);
void error(std::string_view line);

// The errors logged since the last call. Tests and the playtest driver fail on any.
std::vector<std::string> takeErrors();

}  // namespace cc::logging
