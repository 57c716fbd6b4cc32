#pragma once

#include "platform/render/texture.h"

// One picture holds every wall, sign and hedge of a world. Its strips run its whole width and repeat sideways.
namespace cc::scenery {

enum class Strip { Windows, Glass, Balconies, Ribbon, Cottage, Timber, Shops, MoreShops, Hedge, Crowd };

struct StripLayout {
  int bays;    // across the picture
  int floors;  // in the strip
  float top;   // texture coordinates
  float bottom;
};

StripLayout layoutOf(Strip strip);

inline constexpr int kDirectionSigns = 4;
inline constexpr int kAdverts = 8;
// Each is twice as wide as it is high.
Rect directionSign(int index);
Rect advert(int index);

// At night the walls are painted dark and the windows lit.
Texture paintAtlas(bool night);

}  // namespace cc::scenery
