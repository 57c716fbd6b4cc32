/*
 * Paints one tile of road as a texture and builds the flat grid that carries it. By day in the
 * open, the casters are first projected into a shadow bitmap; then each pixel mixes asphalt and
 * verge, and multiplies the result by the light that lightOn() finds for that place. The picture
 * has to match at its two ends, since the same tile repeats along the road.
 */
#include "content/models/scenery/road_surface.h"

#include "content/models/scenery/pixels.h"
#include "platform/render/painter.h"

namespace cc::scenery {
namespace {

constexpr ivec2 kSize{768, 512};
constexpr float kAsphaltEdge = 7.3f;
constexpr float kShoulderFrom = 6.75f;
constexpr float kTunnelShelter = 0.85f;

// Slides each corner along the sun's ray to the ground: with a sun of x -0.3 and y 0.8, a point 4
// m up lands 1.5 m towards +x. sun.y must be above zero.
Bitmap paintShadows(const Mesh& casters, vec3 sun) {
  Painter painter(kSize);
  painter.scale(vec2(kSize) / vec2(2 * kVergeEdge, kTileLength)).translate({kVergeEdge, 0}).color(Color(1));
  // Adding leaves no seam where two triangles share an edge.
  painter.mode(Painter::Mode::Add);
  std::vector<vec2> shadow(3);
  for (size_t i = 0; i < casters.indices.size(); i += 3) {
    float top = 0;
    for (size_t corner = 0; corner < 3; ++corner) {
      const vec3 point = casters.vertices[casters.indices[i + corner]].position;
      top = std::max(top, point.y);
      shadow[corner] = vec2(point.x, point.z) - vec2(sun.x, sun.z) * (std::max(point.y, 0.f) / sun.y);
    }
    const vec2 a = shadow[1] - shadow[0], b = shadow[2] - shadow[0];
    // Only one winding is kept. Otherwise the front and back of a solid would both add to the same
    // pixels.
    const bool facesSun = a.x * b.y < a.y * b.x;
    if (!facesSun || top == 0) continue;
    const auto [nearest, farthest] = std::minmax({shadow[0].y, shadow[1].y, shadow[2].y});
    painter.polygon(shadow).fill();
    // A shadow that runs off one end is painted again at the other, where the neighbouring tile's
    // shadow would fall in.
    if (nearest < 0) painter.save().translate({0, kTileLength}).polygon(shadow).fill().restore();
    if (farthest > kTileLength) painter.save().translate({0, -kTileLength}).polygon(shadow).fill().restore();
  }
  return painter.blur(1).bitmap();
}

float asphaltTone(int column, int row, float x) {
  const float away = std::abs(x);
  const float fromLane = std::min(std::abs(away - 1.9f), std::abs(away - 5));
  // Two wheel tracks to a lane, 0.75 either side of its middle: at x = 2.65 the wear is full, and
  // at 1.9 it is none.
  const float wear = band(fromLane, 0.75f, 0.25f, 0.25f);
  // 512 rows over 64 make 8 units, exactly the period, so the patches meet without a seam from
  // tile to tile. The streaks use the same length.
  const float patches = fractal(vec2(column, row) / 64.f, 3, 8);
  const float streaks = hash(column / 2, 1) * noise(vec2(column / 9.f, row / 64.f), 8);
  const float tone = 0.9f + 0.12f * patches + 0.06f * hash(column, row) + 0.06f * streaks - 0.11f * wear;
  return away > kShoulderFrom ? tone * 1.12f : tone;
}

// As a factor on screen colours.
vec3 lightOn(vec3 point, const Roadside& roadside, const Climate& climate, float shadow) {
  if (roadside.kind == Roadside::Kind::Tunnel) {
    // Doubling z halves the distance between the pools, and shrinking x widens them.
    const vec3 pools = streetLight({point.x * 0.8f, 0, point.z * 2});
    // The square root turns linear light into a factor for screen colours.
    return glm::sqrt(climate.night ? vec3(0.14f, 0.16f, 0.42f) + pools.r * vec3(0.25f, 0.7f, 0.9f)
                                   : vec3(0.26f, 0.2f, 0.17f) + pools * 0.8f);
  }
  if (climate.night) {
    const float pool = streetLight(point).r;
    return glm::sqrt(vec3(0.15f, 0.17f, 0.42f) + pool * pool * vec3(2.1f, 1.2f, 0.3f));
  }
  return glm::mix(vec3(1.03f, 1, 0.97f), vec3(0.58f, 0.63f, 0.78f), shadow);
}

}  // namespace

TexturePtr paintRoadSurface(const Roadside& roadside, const Climate& climate, const Mesh& casters) {
  const bool sunny = !climate.night && roadside.kind != Roadside::Kind::Tunnel;
  const Bitmap shadows = sunny ? paintShadows(casters, climate.sunDirection) : Bitmap{};
  Bitmap picture = shadePixels(kSize, [&](int column, int row) {
    const float x = ((float(column) + 0.5f) / kSize.x * 2 - 1) * kVergeEdge, z = float(row) * kTileLength / kSize.y;
    // A verge that is not opaque lets the asphalt through, and may stray onto the shoulder.
    const Color verge = std::abs(x) > kShoulderFrom - 1 ? roadside.verge(x, z) : Color(0);
    // An opaque verge counts only beyond kAsphaltEdge, a translucent one from 5.75 on. At x = 7,
    // an alpha of 1 gives bare asphalt, but 0.4 covers it by 0.4.
    const float covered = verge.a < 1 || std::abs(x) > kAsphaltEdge ? verge.a : 0;
    const vec3 color = glm::mix(vec3(climate.asphalt) * asphaltTone(column, row, x), vec3(verge), covered);
    // Without sun the bitmap is empty, so it must not be read.
    const float shadow = sunny ? shadows.pixels[(row * kSize.x + column) * 4 + 3] / 255.f : 0;
    const vec3 light = lightOn({x, 0, z}, roadside, climate, shadow);
    // Full sun gives an alpha of 0.95 and full shadow about 0.6. Elsewhere 0.24 is added, so the
    // lines stay brighter than the dim road.
    return vec4(color * light, light.g * 0.95f + (sunny ? 0 : 0.24f));
  });
  return std::make_shared<Texture>(Texture{std::move(picture), Texture::Wrap::Repeat, true});
}

MeshPtr buildRoadSurface(const Roadside& roadside) {
  constexpr int kRows = 12;
  const float edge = roadside.kind == Roadside::Kind::Open ? kVergeEdge : kDeckEdge;
  const float shelter = roadside.kind == Roadside::Kind::Tunnel ? kTunnelShelter : 0;
  MeshBuilder builder;
  // The third value carries the tunnel's shelter on every vertex, and is 0 elsewhere.
  builder.paint(Color(1), {0, 0, shelter, 0});
  for (int row = 0; row <= kRows; ++row) {
    for (const float x : {-edge, 0.f, edge}) builder.vertex({x, 0, kTileLength * float(row) / kRows}, kUp);
  }
  // Twelve steps need 13 rows of three vertices, laid down row by row as grid() is told.
  return builder.grid(0, kRows + 1, 3).build();
}

}  // namespace cc::scenery
