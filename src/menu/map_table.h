#pragma once

#include <string>
#include <vector>

namespace cc {

struct MapTable {
  std::vector<std::string> envNames;  // by environment
  std::vector<int> envGoldPrice;
  std::vector<int> envSilverPrice;
  float sensitivity = 0;
  float speed = 0;
  float zoomSpeed = 0;
};

// assets/map.toml, read and checked at the first call.
const MapTable& mapTable();

}  // namespace cc
