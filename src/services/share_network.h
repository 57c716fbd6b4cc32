/*
 * Hands its stored link to the platform's text sharing when asked.
 */
#pragma once

#include "platform/bridge/bridge.h"
#include "platform/scene/component.h"

namespace cc {

class ShareNetwork : public Component {
 public:
  std::string link;

  void shareText() { bridge::shareText(link); }
};

}  // namespace cc
