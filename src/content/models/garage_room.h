#pragma once

#include "platform/scene/object.h"
#include "platform/scene/scenes.h"

namespace cc {

inline constexpr float kGarageRoomRadius = 13;  // cameras stay inside it

LoadJobs garageRoomJobs();
// A round showroom with its Atmosphere. The car stands at the origin; the floor shows `mirrored` meshes.
Ref<Object> buildGarageRoom();
// The room's Atmosphere alone.
void addStudioLight(Ref<Object> stage);

}  // namespace cc
