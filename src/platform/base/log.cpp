/*
 * Writes lines to standard error and keeps the first 32 errors, under a lock, until takeErrors()
 * empties the list.
 */
#include "platform/base/log.h"

#include <mutex>
#include <utility>

namespace cc::logging {
namespace {

constexpr size_t kMostErrorsKept = 32;

std::mutex errorsLock;
std::vector<std::string> errors;

}  // namespace

void info(std::string_view line) { std::fputs(fmt::format("{}\n", line).c_str(), stderr); }

void error(std::string_view line) {
  info(fmt::format("error: {}", line));
  const std::scoped_lock lock(errorsLock);
  // Later errors are still printed but not kept, so one that repeats every frame cannot grow the
  // list.
  if (errors.size() < kMostErrorsKept) errors.emplace_back(line);
}

std::vector<std::string> takeErrors() {
  const std::scoped_lock lock(errorsLock);
  return std::exchange(errors, {});
}

}  // namespace cc::logging
