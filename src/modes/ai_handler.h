#pragma once

#include "platform/scene/event.h"

namespace cc {

class Collider;

// A rival on the road, who may challenge the player.
class QJ_AIHandler : public Component {
 public:
  static inline Event<Ref<Object>, std::string> OnAiInvitationSend;

  Ref<Collider> bodyCollider;
};

}  // namespace cc
