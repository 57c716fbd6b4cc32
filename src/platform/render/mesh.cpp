/*
 * Derives bounds and smooth normals from a mesh's geometry and marks its GPU copy stale
 * afterwards.
 */
#include "platform/render/mesh.h"

namespace cc {

void Mesh::recalculateBounds() {
  // Starting from the first vertex keeps the origin out of the box unless the mesh reaches it.
  bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) {
    bounds.min = glm::min(bounds.min, vertex.position);
    bounds.max = glm::max(bounds.max, vertex.position);
  }
  gpu.stale = true;
}

void Mesh::recalculateNormals() {
  // The cross product's length weights each face by its area.
  std::vector<vec3> sums(vertices.size(), vec3(0));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const vec3 first = vertices[indices[i]].position;
    const vec3 face = cross(vertices[indices[i + 1]].position - first, vertices[indices[i + 2]].position - first);
    for (size_t corner = i; corner < i + 3; ++corner) sums[indices[corner]] += face;
  }
  for (size_t i = 0; i < vertices.size(); ++i) {
    // A vertex without any face area keeps its normal, because normalizing a zero sum gives NaN.
    if (dot(sums[i], sums[i]) > 0) vertices[i].normal = normalize(sums[i]);
  }
  gpu.stale = true;
}

}  // namespace cc
