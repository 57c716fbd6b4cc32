#pragma once

#include "platform/scene/object.h"

// Both are already rolling toward the start line. Call them inside a Prefab.
namespace cc {

Ref<Object> buildDragPlayer(int garageIndex);
Ref<Object> buildDragOpponent(int liveryIndex);

}  // namespace cc
