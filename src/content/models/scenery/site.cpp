/*
 * Supplies the drawing frame, halos and optional detail of a Site, and bakes a climate's light
 * into finished vertex colours. Shapes are built first and lit afterwards, since the light depends
 * on each vertex's normal and, at night, its position.
 */
#include "content/models/scenery/site.h"

namespace cc::scenery {
namespace {

vec3 daylight(const Vertex& vertex, const Climate& climate) {
  const vec3 bounced = climate.groundLight * 0.6f + climate.skyLight * 0.55f;
  const float sun = std::max(glm::dot(vertex.normal, climate.sunDirection), 0.f);
  // A normal pointing down takes the bounced light, one pointing up the skylight, and a wall an
  // even mix of both.
  return glm::mix(bounced, climate.skyLight, vertex.normal.y * 0.5f + 0.5f) + climate.sunLight * sun * 0.88f;
}

vec3 nightLight(const Vertex& vertex, const Climate& climate) {
  const float moon = std::max(glm::dot(vertex.normal, climate.sunDirection), 0.f);
  // Squeezing the point toward the pools lets them reach up the trees and out over the pavements.
  const vec3 lamps = streetLight(vertex.position * vec3(0.8f, 0.45f, 1));
  return vec3(0.05f, 0.06f, 0.165f) * (1 + 0.5f * vertex.normal.y + moon) + lamps * 0.75f;
}

}  // namespace

vec3 Site::somewhere(float fromX, float toX) {
  const float x = dice(fromX, toX);
  return on(x, dice(0, kTileLength));
}

Site& Site::at(vec3 position, float yaw, float scale) {
  frame = placed(position, {0, yaw, 0}, vec3(scale));
  // `extra` is left out because denser() swaps the meshes and keeps using the frame and paint of
  // `solid`.
  for (MeshBuilder* builder : {&solid, &textured, &glows}) builder->at(frame);
  return *this;
}

void Site::glow(vec3 center, vec2 radii, Color color) {
  const uint32_t first = glows.vertexCount();
  for (const vec2 corner : {vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1)}) {
    glows.paint(color, vec4(corner, radii)).vertex(center, kUp);
  }
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) glows.mesh.indices.push_back(first + corner);
}

void Site::denser(const std::function<void()>& build) {
  // A nested call would swap the meshes back and send its shapes to the ordinary mesh.
  std::swap(solid.mesh, extra.mesh);
  build();
  std::swap(solid.mesh, extra.mesh);
}

void showBothSides(MeshBuilder& builder, size_t firstIndex) {
  auto& indices = builder.mesh.indices;
  // The end is fixed beforehand so that the loop does not run on into its own output. Triangle 0,
  // 1, 2 gains 0, 2, 1, with the same vertices and normals.
  for (size_t i = firstIndex, end = indices.size(); i < end; i += 3) {
    indices.insert(indices.end(), {indices[i], indices[i + 2], indices[i + 1]});
  }
}

vec3 streetLight(vec3 point) {
  constexpr float kHeadX = 5.2f, kHeadY = 8;
  // The distance along the road to the nearest lamp, from -12 to 12: z = 30 gives -6, for the lamp
  // at 36.
  const float drop = kHeadY - point.y, along = std::remainder(point.z - kFirstLamp, kLampSpacing);
  if (drop <= 0) return vec3(0);
  float sum = 0;
  for (const float side : kSides) {
    const float across = point.x - side * kHeadX, squared = across * across + drop * drop + along * along;
    const float cone = drop * drop / squared;
    sum += cone * cone * cone * std::min(1.2f, kHeadY * kHeadY / squared);
  }
  return vec3(1, 0.7f, 0.36f) * sum;
}

void bakeLight(MeshBuilder& builder, const Climate& climate) {
  builder.edit(0, [&](Vertex& vertex) {
    if (vertex.data.w > 0) return;
    // The light is linear and the colours are not, and the square root roughly converts it.
    // Running this twice on a mesh would apply the light twice.
    vertex.color *= vec4(glm::sqrt(climate.night ? nightLight(vertex, climate) : daylight(vertex, climate)), 1);
  });
}

}  // namespace cc::scenery
