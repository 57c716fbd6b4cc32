#pragma once

#include <memory>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/gpu_slot.h"

namespace cc {

struct Vertex {
  vec3 position{0};
  vec3 normal{0, 1, 0};
  Color color{1};
  vec4 data{0};  // the shader's to define; the stock shaders read texture coordinates from x and y
};

// Triangles in memory; any thread may build one. A triangle a, b, c faces along cross(b - a, c - a).
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  Bounds bounds;
  GpuSlot gpu;

  // Call one or both after editing the vertices; either has the mesh uploaded again.
  void recalculateBounds();
  void recalculateNormals();
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace cc
