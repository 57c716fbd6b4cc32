#pragma once

#include <functional>
#include <vector>

#include "platform/render/mesh.h"

namespace cc {

// Moves to `position` after turning by Euler angles and scaling.
mat4 placed(vec3 position, vec3 eulerDegrees = vec3(0), vec3 scale = vec3(1));

// Gathers shapes into one mesh, on any thread. Every shape takes the current colour, data and transform. Triangles
// are wound to face the way their vertices' normals point, so no caller need think about winding.
class MeshBuilder {
 public:
  Mesh mesh;
  Color color{1};
  vec4 data{0};

  MeshBuilder& paint(Color newColor);
  MeshBuilder& paint(Color newColor, vec4 newData);
  // Replaces the transform; with no argument, clears it.
  MeshBuilder& at(const mat4& transform = mat4(1));
  MeshBuilder& at(vec3 position, vec3 eulerDegrees = vec3(0), vec3 scale = vec3(1));

  uint32_t vertexCount() const { return uint32_t(mesh.vertices.size()); }
  uint32_t vertex(vec3 position, vec3 normal);
  // These three join vertices that are already there; `grid` takes them row by row from `first`.
  MeshBuilder& join(uint32_t a, uint32_t b, uint32_t c);
  MeshBuilder& join(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  MeshBuilder& grid(uint32_t first, int rows, int columns);

  // Flat, and visible from the side that `outward` points to.
  MeshBuilder& triangle(vec3 a, vec3 b, vec3 c, vec3 outward);
  MeshBuilder& quad(vec3 a, vec3 b, vec3 c, vec3 d, vec3 outward);
  // Writes texture coordinates to data.xy: `uv.min` at a, then (max.x, min.y) at b, `uv.max` at c.
  MeshBuilder& texturedQuad(vec3 a, vec3 b, vec3 c, vec3 d, vec3 outward, Rect uv = {{0, 0}, {1, 1}});

  MeshBuilder& box(vec3 center, vec3 size);
  MeshBuilder& roundedBox(vec3 center, vec3 size, float radius, int steps = 2);
  MeshBuilder& sphere(vec3 center, vec3 radii, int sides = 10);
  // Turns (radius, height) points about the y axis through `base`. A profile that climbs faces outward; repeat a
  // point to make a sharp edge there.
  MeshBuilder& lathe(const std::vector<vec2>& profile, int sides, vec3 base = vec3(0));
  // Upright and closed at both ends.
  MeshBuilder& cylinder(vec3 base, float radius, float height, int sides = 10);
  MeshBuilder& tube(const std::vector<vec3>& path, float startRadius, float endRadius, int sides = 5);
  // A smooth skin over point(u, v), both 0..1, facing along cross(d/du, d/dv).
  MeshBuilder& loft(int uSteps, int vSteps, const std::function<vec3(float u, float v)>& point);
  // An outline in x and y, which may be concave, made solid from z = `back` to `front`.
  MeshBuilder& extrude(const std::vector<vec2>& outline, float back, float front);

  // Adds another mesh under the current transform, keeping its colours and data.
  MeshBuilder& append(const Mesh& other);
  // Adds the image across x = 0 of everything so far.
  MeshBuilder& mirrorX();
  // Edits the vertices from `first` on, to bake light or lay texture coordinates.
  MeshBuilder& edit(uint32_t first, const std::function<void(Vertex&)>& change);

  // Both hand the mesh over, with its bounds, and leave the builder empty.
  Mesh take();
  MeshPtr build() { return std::make_shared<Mesh>(take()); }

 private:
  mat4 transform_{1};
  mat3 normalTransform_{1};
};

}  // namespace cc
