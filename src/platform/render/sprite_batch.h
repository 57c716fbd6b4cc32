#pragma once

#include <deque>

#include "platform/render/draw_list.h"
#include "platform/render/view.h"

namespace cc {

// Gathers the quads that are made anew for each picture into one mesh. Places are in scene space.
class SpriteBatch {
 public:
  struct Look {
    Color premultiplied;
    float heat = 0;            // the soft dot: 1 gathers its light in a small core
    bool meetsGround = false;  // fades toward y = 0, where the road would cut it off in a hard line
  };

  void begin(const View& view);
  const View& view() const { return *view_; }

  // `right` and `up` reach from the centre to the edges. A sprite fades as it comes to fill the picture, where it
  // would blind the player and cost the most.
  void addSprite(vec3 center, vec3 right, vec3 up, const Look& look);
  void addQuad(const std::array<Vertex, 4>& corners);
  // Makes one draw call of the quads added since the last one.
  void flush(std::vector<DrawItem>& items, TexturePtr texture, int queue);

  static Material material(TexturePtr texture, int queue);

 private:
  const View* view_ = nullptr;
  Mesh mesh_;
  std::deque<Material> materials_;
  size_t flushedIndices_ = 0;
  Bounds box_;
};

// As the sprite shader takes it: alpha 0 adds light.
inline Color premultiplied(Color color, Blend blend) {
  return {vec3(color) * color.a, blend == Blend::Additive ? 0 : color.a};
}

}  // namespace cc
