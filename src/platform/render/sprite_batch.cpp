/*
 * Each picture calls begin(), then adds quads and flushes them in groups. All groups share one
 * mesh, and each draw item covers its own range of indices. The items point at mesh_ and into
 * materials_, a deque so that later flushes do not move earlier materials; begin() ends their use.
 */
#include "platform/render/sprite_batch.h"

namespace cc {

void SpriteBatch::begin(const View& view) {
  view_ = &view;
  mesh_.vertices.clear();
  mesh_.indices.clear();
  mesh_.gpu.stale = true;
  materials_.clear();
  flushedIndices_ = 0;
}

void SpriteBatch::addSprite(vec3 center, vec3 right, vec3 up, const Look& look) {
  const float halfWidth = std::min(length(right), length(up));
  const vec3 reach = abs(right) + abs(up);
  if (halfWidth <= 0 || !view_->sees({center - reach, center + reach})) return;
  // With a half width of 1, a sprite is whole from distance 4, half faded at 3 and dropped at 2.
  const float fade = glm::smoothstep(2.f, 4.f, length(center) / halfWidth);
  if (fade <= 0) return;
  const auto corner = [&](float u, float v) {
    const vec3 place = center + right * (u * 2 - 1) + up * (1 - v * 2);
    // 1 at world height 0, falling to 0 at half the half width: for a half width of 2, a corner at
    // height 0.5 gets 0.5.
    const float sunk = look.meetsGround ? 1 - float(place.y + view_->eye().y) / (halfWidth * 0.5f) : 0;
    return Vertex{place, kUp, look.premultiplied * fade, {u, v, look.heat, sunk}};
  };
  addQuad({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void SpriteBatch::addQuad(const std::array<Vertex, 4>& corners) {
  // The first quad after a flush starts a new box, so that each group is sorted by its own centre.
  if (mesh_.indices.size() == flushedIndices_) box_ = {corners[0].position, corners[0].position};
  const auto first = uint32_t(mesh_.vertices.size());
  for (const Vertex& corner : corners) {
    mesh_.vertices.push_back(corner);
    box_ = {min(box_.min, corner.position), max(box_.max, corner.position)};
  }
  mesh_.indices.insert(mesh_.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void SpriteBatch::flush(std::vector<DrawItem>& items, TexturePtr texture, int queue) {
  const size_t count = mesh_.indices.size() - flushedIndices_;
  if (count == 0) return;
  materials_.push_back(material(std::move(texture), queue));
  items.push_back({&mesh_, &materials_.back(), mat4(1), box_, length(box_.center()), flushedIndices_, count});
  flushedIndices_ += count;
}

Material SpriteBatch::material(TexturePtr texture, int queue) {
  return Material{"sprite", Blend::Alpha, Cull::None, queue}.set("_MainTex", std::move(texture));
}

}  // namespace cc
