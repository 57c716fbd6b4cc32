/*
 * Places tiles by their index along the road, and moves them only when the camera enters another
 * piece.
 */
#include "world/road_pooling.h"

#include "platform/render/camera.h"

namespace cc {

void QJ_RoadPooling::LateUpdate() {
  if (const Ref<Camera> camera = Camera::showing()) gatherAround(camera->object()->position().z);
}

void QJ_RoadPooling::gatherAround(float z) {
  if (travelled) travelled(z);
  const int middle = int(std::floor(z / tileLength)), count = int(tiles.size());
  if (middle_ == middle) return;
  middle_ = middle;
  for (int i = 0; i < count; ++i) {
    // The second modulo keeps the slot from going negative: with 5 tiles, index -1 gives slot 4.
    // An index keeps its slot as the camera advances, so one step forward moves a single tile.
    const int index = middle - count / 2 + i, slot = (index % count + count) % count;
    tiles[slot]->setPrecisePosition({0, 0, double(index) * tileLength});
    if (dress) dress(slot, index, std::abs(index - middle));
  }
}

}  // namespace cc
