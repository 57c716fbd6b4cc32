#pragma once

#include "content/models/scenery/site.h"

// Each of these stands at `foot` in the tile's own frame.
namespace cc::scenery {

// Near trees line the road and are seen leaf by leaf; far ones come by the dozen.
enum class Seen { Near, Far };

void palm(Site& site, vec3 foot, Seen seen);
void broadleaf(Site& site, vec3 foot, float height, Color leaves, Seen seen);
void poplar(Site& site, vec3 foot, float height);
void pine(Site& site, vec3 foot, float height, bool snowy, Seen seen);
// A lumpy ball that is `top` above and `under` below: a bush, a boulder or a drift.
void lump(Site& site, vec3 center, vec3 radii, Color top, Color under, int sides = 6);
void hedge(Site& site, float x, float fromZ, float toZ);

}  // namespace cc::scenery
