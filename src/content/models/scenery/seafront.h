#pragma once

#include "content/models/scenery/route.h"

// What the city by day and the city by night have in common. The sea is on the left.
namespace cc::scenery {

extern const Roadside kPromenade;
extern const Roadside kHighway;

Land seafrontLand(Spot spot);
Land quayLand(Spot spot);
Land straitLand(Spot spot);

void buildPromenade(Site& site);
void buildHarbour(Site& site);
void sailingBoats(Site& site, float side);

}  // namespace cc::scenery
