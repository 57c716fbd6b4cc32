#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace cc {

// Keeps a few tiles of road round the showing camera, as many behind it as ahead, however far it goes or jumps.
class QJ_RoadPooling : public Component {
 public:
  float roadWidth = 5.6f;  // how far from the centre line a car's middle may go
  float tileLength = 48;
  std::vector<Ref<Object>> tiles;  // an odd number
  // Makes `tiles[slot]` look like piece `index` of the road, which is `tilesAway` from the camera's piece.
  std::function<void(int slot, int index, int tilesAway)> dress;
  // Hears where the camera is along the road, each frame.
  std::function<void(float z)> travelled;

  void gatherAround(float z);

  // After every camera has moved.
  int order() const override { return 2 * kLate; }

 private:
  void LateUpdate() override;

  std::optional<int> middle_;
};

}  // namespace cc
