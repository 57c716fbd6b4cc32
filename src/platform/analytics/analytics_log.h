#pragma once

#include <deque>
#include <filesystem>

#include "platform/analytics/analytics.h"
#include "platform/scene/engine.h"

namespace cc {

// Stands in for both analytics services: events go to a file of JSON lines beside the save, and nowhere else.
class AnalyticsLog : public System {
 public:
  static constexpr uintmax_t kMostBytes = 1'000'000;

  struct Entry {
    std::string name;
    std::vector<analytics::Parameter> parameters;
  };

  bool sdkCollecting = false;

  void record(std::string_view channel, Entry entry);
  // The events since the last call, for tests and tools.
  std::deque<Entry> takeRecent() { return std::exchange(recent_, {}); }

 private:
  std::deque<Entry> recent_;
};

}  // namespace cc
