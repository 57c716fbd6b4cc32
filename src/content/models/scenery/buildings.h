#pragma once

#include "content/models/scenery/atlas.h"
#include "content/models/scenery/site.h"

namespace cc::scenery {

// Four walls from a strip of the atlas, with a whole number of bays and floors.
void walls(Site& site, Strip strip, Bounds box, Color tint);
// Walls under a flat roof.
void block(Site& site, Strip strip, Bounds box, Color tint);

// Shops with flats above, side by side along the whole tile, their fronts at `frontX`.
void streetFront(Site& site, float frontX, float lowest, float highest);
// One or two high-rises with their fronts about `frontX`.
void towers(Site& site, float frontX, float lowest, float highest);

// These face the road from `foot`.
void cottage(Site& site, vec3 foot);
void chalet(Site& site, vec3 foot);
void church(Site& site, vec3 foot, Color roofing);
void barn(Site& site, vec3 foot);

// A pitched roof over a box in the site's frame, with its ridge along z and gables of `gable`.
void roof(Site& site, Bounds box, float rise, Color roofing, Color gable);

}  // namespace cc::scenery
