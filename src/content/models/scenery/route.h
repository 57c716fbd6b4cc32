#pragma once

#include <string>

#include "content/models/scenery/site.h"

namespace cc::scenery {

struct Land {
  float height;
  Color color;
};

// A place in a stretch. Stretches blend into one another, so it may lie a little beyond either end.
struct Spot {
  float x;
  float along;   // metres from the stretch's start
  float inside;  // metres to its nearer end

  float away() const { return std::abs(x); }
  // Rolling noise, 0..1, whose features are about `size` metres across.
  float swell(float size) const { return fractal(vec2(x + 900, along + 500) / size, 3); }
};

// The road and what lines it, the same on every tile that uses it. By day it throws its shadows on the road.
struct Roadside {
  std::string name;
  void (*build)(Site&);
  // The ground beside the asphalt, at a place in the tile.
  Color (*verge)(float x, float z);
  enum class Kind { Open, Bridge, Tunnel } kind = Kind::Open;
};

// A run of tiles of one character. No two of its tiles are alike.
struct Stretch {
  int tiles;
  const Roadside* roadside;
  Land (*land)(Spot);
  void (*build)(Site&);
  bool patchwork = false;  // the land's colours change sharply, as fields do
};

// A world: its stretches follow one another, and after the last comes the first again.
struct Route {
  std::string name;
  Climate climate;
  std::vector<Stretch> stretches;

  struct Place {
    size_t stretch;
    int tile;
  };
  int tileCount() const;
  // Where a tile of the endless road falls; `index` may be negative.
  Place locate(int index) const;
  // How far into a tunnel a point of the road is: 0 in the open, 1 well inside.
  float cover(float z) const;
};

const Route& coastRoute();
const Route& countrysideRoute();
const Route& nightCityRoute();
const Route& snowRoute();
const Route& raceTrackRoute();

}  // namespace cc::scenery
