#pragma once

#include "platform/scene/engine.h"

namespace cc {

// Where links and shared texts go.
class SystemBridge : public System {
 public:
  enum class Mode { Record, Desktop };

  explicit SystemBridge(Mode mode = Mode::Record) : mode_(mode) {}

  void openLink(const std::string& link);
  void shareText(const std::string& text);

  // The links and texts recorded since the last call.
  std::vector<std::string> takeRecorded() { return std::exchange(recorded_, {}); }

 private:
  Mode mode_;
  std::vector<std::string> recorded_;
};

}  // namespace cc
