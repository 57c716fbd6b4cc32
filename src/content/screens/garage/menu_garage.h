#pragma once

#include "content/scenes/menu_scene.h"
#include "platform/scene/scenes.h"

namespace cc {

class GarageCamera;
class GarageStand;

// After the main panel, whose badge it takes.
void addGarage(MenuScene& scene);
LoadJobs garageJobs();

// Its two halves in the room.
Ref<GarageStand> addGarageStand(const MenuScene& scene);
Ref<GarageCamera> addGarageCamera(const MenuScene& scene);

}  // namespace cc
