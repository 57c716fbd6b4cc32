/*
 * Collects vertices and triangles for meshes made in code. Shapes place their points through one
 * vertex function, which applies the current transform, colour and data, and then link them with
 * join, which drops empty triangles and turns the rest to agree with their normals. Shape code
 * therefore has to get its normals right, but not its corner order. Paint and placement stay in
 * force until they are set again, and take hands over the finished mesh.
 */
#include "content/models/mesh_builder.h"

#include <numeric>
#include <utility>

namespace cc {
namespace {

// Compared with a squared cross product, so it stands for a triangle area of about 1.6e-8.
constexpr float kNoArea = 1e-15f;

// Twice the signed area of the triangle: positive when a, b, c run anticlockwise, zero when they
// are in line.
float turn(vec2 a, vec2 b, vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// 1 for an anticlockwise outline, -1 for a clockwise one.
float windingOf(const std::vector<vec2>& outline) {
  // Sums a fan of signed triangles from the first point. Parts outside a concave outline cancel
  // out, so the sign holds for those too. Fewer than three points count as anticlockwise.
  float area = 0;
  for (size_t i = 2; i < outline.size(); ++i) area += turn(outline[0], outline[i - 1], outline[i]);
  return area < 0 ? -1.f : 1.f;
}

// Cuts off one empty convex corner after another.
std::vector<glm::uvec3> triangulate(const std::vector<vec2>& outline) {
  const float winding = windingOf(outline);
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<glm::uvec3> triangles;
  for (size_t i = 0; left.size() >= 3 && i < left.size();) {
    // Adding the size before subtracting one keeps the unsigned index from wrapping below zero at
    // i = 0.
    const glm::uvec3 ear(left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]);
    const vec2 a = outline[ear.x], b = outline[ear.y], c = outline[ear.z];
    const auto inside = [&](uint32_t other) {
      const vec2 p = outline[other];
      // Compared by position, not index, so the ear's own corners, and points that repeat them, do
      // not block it.
      if (p == a || p == b || p == c) return false;
      return turn(a, b, p) * winding >= 0 && turn(b, c, p) * winding >= 0 && turn(c, a, p) * winding >= 0;
    };
    // A corner that bends inward, or whose triangle holds another point, cannot be cut yet. If a
    // whole pass finds no ear, the loop ends with the triangles cut so far.
    if (turn(a, b, c) * winding < 0 || std::ranges::any_of(left, inside)) {
      ++i;
      continue;
    }
    triangles.push_back(ear);
    left.erase(left.begin() + long(i));
    // Start over, since a cut can turn a corner refused earlier into an ear. An outline of n
    // points gives n - 2 triangles when all can be cut.
    i = 0;
  }
  return triangles;
}

template <class Point>
Point directionAt(const std::vector<Point>& path, size_t i) {
  // Runs from the previous point to the next, so a bend gets the mean direction; at the ends the
  // point itself stands in for the missing neighbour.
  return path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
}

}  // namespace

mat4 placed(vec3 position, vec3 eulerDegrees, vec3 scale) {
  mat4 transform = glm::mat4_cast(fromEuler(eulerDegrees));
  // Scaling the columns of the rotation makes the scale apply first, along the shape's own axes,
  // then the turn, then the move.
  for (int axis = 0; axis < 3; ++axis) transform[axis] *= scale[axis];
  transform[3] = vec4(position, 1);
  return transform;
}

MeshBuilder& MeshBuilder::paint(Color newColor) { return paint(newColor, data); }

MeshBuilder& MeshBuilder::paint(Color newColor, vec4 newData) {
  color = newColor;
  data = newData;
  return *this;
}

MeshBuilder& MeshBuilder::at(const mat4& transform) {
  transform_ = transform;
  // The inverse transpose keeps normals square to the surface when the axes are scaled unequally.
  // It needs an inverse, so no scale may be zero. The new transform replaces the old one and does
  // not stack on it.
  normalTransform_ = glm::transpose(glm::inverse(mat3(transform)));
  return *this;
}

MeshBuilder& MeshBuilder::at(vec3 position, vec3 eulerDegrees, vec3 scale) {
  return at(placed(position, eulerDegrees, scale));
}

uint32_t MeshBuilder::vertex(vec3 position, vec3 normal) {
  const vec3 turned = normalTransform_ * normal;
  const float length = glm::length(turned);
  // Normals may come in at any length; one of length zero becomes up instead of dividing by zero.
  mesh.vertices.push_back({vec3(transform_ * vec4(position, 1)), length > 0 ? turned / length : kUp, color, data});
  return vertexCount() - 1;
}

MeshBuilder& MeshBuilder::join(uint32_t a, uint32_t b, uint32_t c) {
  const Vertex &first = mesh.vertices[a], &second = mesh.vertices[b], &third = mesh.vertices[c];
  const vec3 facing = glm::cross(second.position - first.position, third.position - first.position);
  if (glm::dot(facing, facing) < kNoArea) return *this;
  // Swapping two corners makes the triangle face the way its normals point, so callers may list
  // corners in either direction.
  if (glm::dot(facing, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
  return *this;
}

MeshBuilder& MeshBuilder::join(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return join(a, b, c).join(a, c, d); }

MeshBuilder& MeshBuilder::grid(uint32_t first, int rows, int columns) {
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      // Vertices must lie row after row from first. With first = 10 and 7 columns, the first cell
      // joins 10, 11, 18 and 17.
      const uint32_t corner = first + row * columns + column;
      join(corner, corner + 1, corner + columns + 1, corner + columns);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::triangle(vec3 a, vec3 b, vec3 c, vec3 outward) {
  vec3 normal = glm::cross(b - a, c - a);
  // The outward vector only picks the side; the normal itself comes from the corners.
  if (glm::dot(normal, outward) < 0) normal = -normal;
  const uint32_t first = vertexCount();
  for (const vec3 corner : {a, b, c}) vertex(corner, normal);
  return join(first, first + 1, first + 2);
}

MeshBuilder& MeshBuilder::quad(vec3 a, vec3 b, vec3 c, vec3 d, vec3 outward) {
  // The cross product of the diagonals still gives a normal when two neighbouring corners
  // coincide, as in a quad that shrinks to a triangle.
  vec3 normal = glm::cross(c - a, d - b);
  if (glm::dot(normal, outward) < 0) normal = -normal;
  const uint32_t first = vertexCount();
  for (const vec3 corner : {a, b, c, d}) vertex(corner, normal);
  return join(first, first + 1, first + 2, first + 3);
}

MeshBuilder& MeshBuilder::texturedQuad(vec3 a, vec3 b, vec3 c, vec3 d, vec3 outward, Rect uv) {
  // Noted before quad adds its four vertices, so the loop can find them again. Only the first two
  // data values become texture coordinates; the last two stay as painted.
  uint32_t next = vertexCount();
  quad(a, b, c, d, outward);
  for (const vec2 corner : {uv.min, vec2(uv.max.x, uv.min.y), uv.max, vec2(uv.min.x, uv.max.y)}) {
    mesh.vertices[next++].data = vec4(corner, data.z, data.w);
  }
  return *this;
}

MeshBuilder& MeshBuilder::box(vec3 center, vec3 size) {
  const mat3 half(size.x / 2, 0, 0, 0, size.y / 2, 0, 0, 0, size.z / 2);
  for (int axis = 0; axis < 3; ++axis) {
    const vec3 across = half[(axis + 1) % 3], along = half[(axis + 2) % 3];
    for (const float side : {-1.f, 1.f}) {
      // Each face has four vertices of its own, 24 in all, so normals are not shared across an
      // edge and it stays sharp.
      const vec3 middle = center + half[axis] * side;
      quad(middle - across - along, middle + across - along, middle + across + along, middle - across + along,
           mat3(side)[axis]);
    }
  }
  return *this;
}

// A sphere whose eight octants are pulled apart; an extra row at each pole closes the top and the bottom.
MeshBuilder& MeshBuilder::roundedBox(vec3 center, vec3 size, float radius, int steps) {
  const int perQuarter = steps + 1, rows = 2 * perQuarter + 2, columns = 4 * perQuarter + 1;
  const uint32_t first = vertexCount();
  for (int row = 0; row < rows; ++row) {
    // With 3 steps there are 10 rows. Rings 0 to 3 climb from -90 degrees to 0 and rings 4 to 7
    // from 0 to 90, so the equator occurs twice, and the gap between the two forms the upright
    // sides.
    const int ring = std::clamp(row - 1, 0, rows - 3), upper = ring / perQuarter;
    const float latitude = (float(upper - 1) + float(ring % perQuarter) / float(steps)) * kPi / 2;
    // In the pole rows the corners are drawn in to the middle, which fills the flat top and
    // bottom.
    const float spread = row == 0 || row == rows - 1 ? 0.f : 1.f;
    for (int column = 0; column < columns; ++column) {
      // The last column wraps to quarter 0 and repeats the first, closing the ring.
      const int quarter = column / perQuarter % 4;
      const float longitude = (float(quarter) + float(column % perQuarter) / float(steps)) * kPi / 2;
      const vec3 normal(std::cos(longitude) * std::cos(latitude), std::sin(latitude),
                        std::sin(longitude) * std::cos(latitude));
      const vec3 octant(quarter % 3 == 0 ? spread : -spread, upper ? 1 : -1, quarter < 2 ? spread : -spread);
      vertex(center + octant * (size / 2.f - radius) + normal * radius, normal);
    }
  }
  return grid(first, rows, columns);
}

MeshBuilder& MeshBuilder::sphere(vec3 center, vec3 radii, int sides) {
  const int rings = std::max(2, (sides + 1) / 2);
  const uint32_t first = vertexCount();
  for (int ring = 0; ring <= rings; ++ring) {
    for (int side = 0; side <= sides; ++side) {
      const float down = kPi * float(ring) / float(rings), round = 2 * kPi * float(side) / float(sides);
      const vec3 unit(std::sin(down) * std::cos(round), std::cos(down), std::sin(down) * std::sin(round));
      // Dividing by the radii gives the true normal of a stretched sphere; no radius may be zero.
      vertex(center + unit * radii, unit / radii);
    }
  }
  return grid(first, rings + 1, sides + 1);
}

MeshBuilder& MeshBuilder::lathe(const std::vector<vec2>& profile, int sides, vec3 base) {
  const uint32_t first = vertexCount();
  for (size_t i = 0; i < profile.size(); ++i) {
    const vec2 slope = directionAt(profile, i);
    for (int side = 0; side <= sides; ++side) {
      const float angle = 2 * kPi * float(side) / float(sides);
      const vec3 outward(std::cos(angle), 0, std::sin(angle));
      // The normal is the profile's slope turned a quarter, so a profile must rise for its wall to
      // face outward. Normals blend across a bend unless the point there is doubled.
      vertex(base + outward * profile[i].x + kUp * profile[i].y, outward * slope.y - kUp * slope.x);
    }
  }
  return grid(first, int(profile.size()), sides + 1);
}

MeshBuilder& MeshBuilder::cylinder(vec3 base, float radius, float height, int sides) {
  // The doubled rim points make sharp edges: of the two at (radius, 0), the first gets the base's
  // downward normal and the second the wall's outward one.
  return lathe({{0, 0}, {radius, 0}, {radius, 0}, {radius, height}, {radius, height}, {0, height}}, sides, base);
}

MeshBuilder& MeshBuilder::tube(const std::vector<vec3>& path, float startRadius, float endRadius, int sides) {
  const uint32_t first = vertexCount();
  // Carrying `across` from ring to ring keeps the tube from twisting at a bend.
  vec3 across = std::abs(glm::normalize(directionAt(path, 0)).x) > 0.9f ? kUp : kRight;
  for (size_t i = 0; i < path.size(); ++i) {
    const vec3 along = glm::normalize(directionAt(path, i));
    // Removes the part of across that lies along the new direction, leaving the nearest vector
    // square to the path.
    across = glm::normalize(across - along * glm::dot(across, along));
    // The radius changes by point number, not by distance. A path needs at least two points, or
    // this divides by zero.
    const float radius = glm::mix(startRadius, endRadius, float(i) / float(path.size() - 1));
    for (int side = 0; side <= sides; ++side) {
      const float angle = 2 * kPi * float(side) / float(sides);
      const vec3 outward = across * std::cos(angle) + glm::cross(along, across) * std::sin(angle);
      vertex(path[i] + outward * radius, outward);
    }
  }
  return grid(first, int(path.size()), sides + 1);
}

MeshBuilder& MeshBuilder::loft(int uSteps, int vSteps, const std::function<vec3(float u, float v)>& point) {
  constexpr float kStep = 0.004f;
  const uint32_t first = vertexCount();
  for (int row = 0; row <= uSteps; ++row) {
    for (int column = 0; column <= vSteps; ++column) {
      const vec2 place(float(row) / float(uSteps), float(column) / float(vSteps));
      // Slopes are taken a little inside the edges, where a skin that closes to a point still has a direction.
      const vec2 inner = glm::clamp(place, kStep, 1 - kStep);
      const vec3 alongU = point(inner.x + kStep, inner.y) - point(inner.x - kStep, inner.y);
      const vec3 alongV = point(inner.x, inner.y + kStep) - point(inner.x, inner.y - kStep);
      // The order sets the facing: u crossed with v must point outward. On the helicopter's top u
      // runs to +z and v to +x, which gives up.
      vertex(point(place.x, place.y), glm::cross(alongU, alongV));
    }
  }
  return grid(first, uSteps + 1, vSteps + 1);
}

MeshBuilder& MeshBuilder::extrude(const std::vector<vec2>& outline, float back, float front) {
  const auto triangles = triangulate(outline);
  for (const auto& [z, other] : {std::pair(back, front), std::pair(front, back)}) {
    const uint32_t first = vertexCount();
    // Each cap faces away from the other, whichever of back and front is larger.
    for (const vec2 corner : outline) vertex(vec3(corner, z), kForward * (z - other));
    for (const auto corners : triangles) join(first + corners.x, first + corners.y, first + corners.z);
  }
  const float winding = windingOf(outline);
  for (size_t i = 0; i < outline.size(); ++i) {
    const vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    // For an anticlockwise outline the outward side of an edge is its right: from (0, 0) to (1, 0)
    // this gives (0, -1). The winding flips it for clockwise ones.
    quad(vec3(a, back), vec3(b, back), vec3(b, front), vec3(a, front), vec3(b.y - a.y, a.x - b.x, 0) * winding);
  }
  return *this;
}

MeshBuilder& MeshBuilder::append(const Mesh& other) {
  const uint32_t first = vertexCount();
  for (const Vertex& source : other.vertices) {
    // vertex stamps the current paint on the copy, so the source's own colour and data are put
    // back afterwards.
    Vertex& copy = mesh.vertices[vertex(source.position, source.normal)];
    copy.color = source.color;
    copy.data = source.data;
  }
  // These triangles skip join, so a mirroring transform, which reverses their facing, has to be
  // undone here by swapping two corners.
  const size_t second = glm::determinant(mat3(transform_)) < 0 ? 2 : 1;
  for (size_t i = 0; i < other.indices.size(); i += 3) {
    for (const size_t corner : {size_t(0), second, 3 - second})
      mesh.indices.push_back(first + other.indices[i + corner]);
  }
  return *this;
}

MeshBuilder& MeshBuilder::mirrorX() {
  const mat4 kept = transform_;
  // Must be a copy: append grows mesh while reading its source. The stored points already carry
  // their transforms, so the mirror plane is the mesh's own x = 0, and the caller's placement is
  // restored at the end.
  const Mesh half = mesh;
  return at(vec3(0), vec3(0), {-1, 1, 1}).append(half).at(kept);
}

MeshBuilder& MeshBuilder::edit(uint32_t first, const std::function<void(Vertex&)>& change) {
  // Works on finished vertices, after their transform. Triangles keep the corner order they were
  // joined with.
  std::for_each(mesh.vertices.begin() + first, mesh.vertices.end(), change);
  return *this;
}

Mesh MeshBuilder::take() {
  // Leaves the builder's mesh empty for another one, but the paint and placement remain as they
  // were.
  Mesh finished = std::exchange(mesh, {});
  finished.vertices.shrink_to_fit();
  finished.indices.shrink_to_fit();
  finished.recalculateBounds();
  return finished;
}

}  // namespace cc
