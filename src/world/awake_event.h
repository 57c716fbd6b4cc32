#pragma once

#include "platform/analytics/analytics.h"
#include "platform/scene/component.h"

namespace cc {

// Reports that its object was shown.
class AwakeEvent : public Component {
 public:
  std::string ev;

 private:
  void Start() override { analytics::send(ev); }
};

}  // namespace cc
