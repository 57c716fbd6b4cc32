#pragma once

#include <deque>

#include "platform/render/draw_list.h"
#include "platform/render/overlay.h"

namespace cc {

// A picture of nothing that uses every material of the scene, hidden ones too. Drivers compile a shader when it first
// draws, so drawing this ahead keeps that stall, and the upload of textures, out of the run.
class Rehearsal {
 public:
  explicit Rehearsal(int quality);

  const DrawList& scene() const { return scene_; }
  const Overlay& overlay() const { return overlay_; }
  // The scene with only `count` of its materials from `first` on, so that a long rehearsal can be spread over frames.
  DrawList slice(size_t first, size_t count) const;

 private:
  void hold(const MaterialPtr& material);
  void add(const Material& material);

  Mesh speck_{std::vector<Vertex>(3), {0, 1, 2}};
  std::deque<Material> stock_;
  // The scene's materials stay alive while the rehearsal is spread over frames.
  std::vector<MaterialPtr> held_;
  DrawList scene_;
  Overlay overlay_;
};

}  // namespace cc
