#pragma once

#include "content/models/scenery/route.h"

// Bridges and tunnels. The builders add one tile's share of a structure as long as the stretch.
namespace cc::scenery {

extern const Roadside kBridgeDeck;
extern const Roadside kTunnelBore;

// `banks` with a channel cut through it, down to `floor`.
Land channel(Spot spot, Land banks, float floor);

void cableStayedBridge(Site& site);
void suspensionBridge(Site& site);
void archBridge(Site& site);
void trussBridge(Site& site);

// The wall round the tunnel's mouth, on its first and last tiles.
void tunnelMouths(Site& site);
// The hill that the tunnel runs through, `cover` on its gentle slopes. `plant` is given spots for trees.
void tunnelHill(Site& site, Color rock, Color cover, const std::function<void(vec3 foot)>& plant);

}  // namespace cc::scenery
