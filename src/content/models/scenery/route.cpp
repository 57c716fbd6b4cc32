/*
 * Maps the endless road onto the finite list of stretches, by tile index or by distance.
 */
#include "content/models/scenery/route.h"

namespace cc::scenery {

int Route::tileCount() const {
  int count = 0;
  for (const Stretch& stretch : stretches) count += stretch.tiles;
  return count;
}

// Wraps negatives too: with 60 tiles, -1 becomes 59. The route needs at least one tile, or the
// modulo divides by zero.
Route::Place Route::locate(int index) const {
  const int count = tileCount();
  Place place{0, (index % count + count) % count};
  while (place.tile >= stretches[place.stretch].tiles) place.tile -= stretches[place.stretch++].tiles;
  return place;
}

float Route::cover(float z) const {
  constexpr float kDarkAfter = 14;
  const int index = int(std::floor(z / kTileLength));
  const Place place = locate(index);
  const Stretch& stretch = stretches[place.stretch];
  if (stretch.roadside->kind != Roadside::Kind::Tunnel) return 0;
  // index - place.tile is the stretch's first tile, so this is the distance from the tunnel's
  // mouth. The nearer mouth decides: 7 m in gives 0.5.
  const float along = z - float(index - place.tile) * kTileLength;
  return ramp(0, kDarkAfter, std::min(along, float(stretch.tiles) * kTileLength - along));
}

}  // namespace cc::scenery
