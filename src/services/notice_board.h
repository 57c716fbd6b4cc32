#pragma once

#include <deque>

#include "platform/scene/component.h"

namespace cc {

// Shows the platform's notices one after another, so that none hides the last, and none is lost behind the splash.
class NoticeBoard : public Component {
 public:
  std::function<void(const std::string& text, float seconds)> show;

  void post(const std::string& text);

 private:
  void Update() override;

  std::deque<std::string> waiting_;
  double busyUntil_ = 0;
};

}  // namespace cc
