/*
 * Both stand at `foot` and add their sails to the site's movers.
 */
#pragma once

#include "content/models/scenery/site.h"

namespace cc::scenery {

void windmill(Site& site, vec3 foot);
void windTurbine(Site& site, vec3 foot);

}  // namespace cc::scenery
