#pragma once

#include "platform/scene/object.h"
#include "platform/scene/scenes.h"

// Each of these has its origin on the centre line, on the line that it paints across the road.
namespace cc {

// The gantry stands a little beyond the line, where a driver on the line can see its lights.
struct StartLights {
  Ref<Object> root;
  // Inactive at first; activate one to light it.
  std::array<Ref<Object>, 3> red;
  Ref<Object> green;
};

LoadJobs raceGantryJobs();
StartLights buildStartLights(Ref<Object> parent = {});
Ref<Object> buildFinishGantry(Ref<Object> parent = {});

}  // namespace cc
