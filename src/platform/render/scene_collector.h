#pragma once

#include "platform/render/sprite_batch.h"

namespace cc {

class Camera;
class MeshRenderer;

inline constexpr int kShadowQuality = 2;

// Turns the live components into the list that one camera draws: culled, with details chosen, and sorted.
class SceneCollector {
 public:
  // Good until the next call, or until the scene changes.
  const DrawList& collect(const Camera& camera, ivec2 pictureSize, int quality);

 private:
  void describeAir(const View& view);
  void addLamps(const View& view);
  void addMesh(const MeshRenderer& renderer, const View& view);
  void addSprites(const Camera& camera, const View& view);

  DrawList list_;
  SpriteBatch sprites_;
};

}  // namespace cc
