/*
 * Turns one tile of a route into a ground mesh, with water wherever the land dips below
 * kWaterLevel. The constructor samples the land once into a grid, and the heights, the slopes and
 * the corners of the quads are then read from that grid. Samples depend on the distance along the
 * stretch rather than on the tile, so the rows that two tiles have in common come out of the same
 * sums.
 */
#include "content/models/scenery/terrain.h"

#include "content/models/scenery/pixels.h"
#include "platform/base/content_cache.h"

namespace cc::scenery {
namespace {

// Must stay in ascending order without repeats: heightAt() does a binary search here, and the gaps
// are divisors in heightAt() and normal(). Cells grow wider away from the road.
constexpr std::array<float, 27> kColumns{-300, -190, -140, -105, -80, -60, -45, -34, -26, -21, -17, -14, -12, 0,
                                         12,   14,   17,   21,   26,  34,  45,  60,  80,  105, 140, 190, 300};
constexpr int kColumnCount = int(kColumns.size());
constexpr int kRows = 6;
constexpr float kRowLength = kTileLength / kRows;
constexpr float kBlendLength = 40;  // each side of the line between two stretches
constexpr float kGrainSize = 24;
constexpr float kFieldsFrom = 21;
constexpr std::array<ivec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

// The last figure is the distance to the nearer end of the stretch. It goes negative beyond the
// ends, where the blending in sample() also reads.
Land landOf(const Stretch& stretch, float x, float along) {
  return stretch.land({x, along, std::min(along, float(stretch.tiles) * kTileLength - along)});
}

}  // namespace

Terrain::Terrain(const Route& route, int index) : route_(route), place_(route.locate(index)) {
  for (int row = -1; row <= kRows + 1; ++row) {
    for (const float x : kColumns) grid_.push_back(sample(x, float(row) * kRowLength));
  }
}

Land Terrain::sample(float x, float z) const {
  const auto& stretches = route_.stretches;
  const Stretch& own = stretches[place_.stretch];
  const float along = float(place_.tile) * kTileLength + z, length = float(own.tiles) * kTileLength;
  const bool early = along < length / 2;
  // The stretches form a ring. Adding size - 1 steps back by one without the unsigned index
  // falling below zero.
  const Stretch& neighbour = stretches[(place_.stretch + (early ? stretches.size() - 1 : 1)) % stretches.size()];
  // At the line itself the ramp is at its midpoint from either side, so neither stretch has the
  // upper hand there.
  const float share = ramp(kBlendLength, -kBlendLength, early ? along : length - along);

  Land land = landOf(own, x, along);
  if (share > 0) {
    // The position is restated in the neighbour's own measure. Ten metres into this stretch is ten
    // metres past the end of the one before; ten metres short of our end is -10 in the next.
    const Land other = landOf(neighbour, x, early ? along + float(neighbour.tiles) * kTileLength : along - length);
    land = {glm::mix(land.height, other.height, share), glm::mix(land.color, other.color, share)};
  }
  // The ends of a bridge are left out, so that its verge is at 0 there, like that of the stretch
  // it meets.
  const bool spanned = own.roadside->kind == Roadside::Kind::Bridge && along > 0 && along < length;
  if (std::abs(x) <= kVergeEdge) land.height = spanned ? std::min(land.height, -0.3f) : 0;
  return land;
}

// Row -1 is stored first, hence the + 1.
float Terrain::height(int row, int column) const { return grid_[(row + 1) * kColumnCount + column].height; }

// Central differences, one-sided at the outermost columns. The y is fixed at 1, so this is not a
// unit vector.
vec3 Terrain::normal(int row, int column) const {
  const int left = std::max(column - 1, 0), right = std::min(column + 1, kColumnCount - 1);
  return {(height(row, left) - height(row, right)) / (kColumns[right] - kColumns[left]), 1,
          (height(row - 1, column) - height(row + 1, column)) / (2 * kRowLength)};
}

float Terrain::heightAt(float x, float z) const {
  const int row = std::clamp(int(z / kRowLength), 0, kRows - 1);
  // Finds the last column not beyond x, and leaves room for column + 1. For x = 20 the search
  // stops at 21, the cell starts at 17, and `across` is 3 / 4.
  const int column = std::clamp(int(std::ranges::upper_bound(kColumns, x) - kColumns.begin()) - 1, 0, kColumnCount - 2);
  const float across = (x - kColumns[column]) / (kColumns[column + 1] - kColumns[column]);
  const auto onRow = [&](int line) { return approach(height(line, column), height(line, column + 1), across); };
  return approach(onRow(row), onRow(row + 1), z / kRowLength - float(row));
}

void Terrain::addLand(MeshBuilder& builder, int row, int column) const {
  const float middle = (kColumns[column] + kColumns[column + 1]) / 2;
  const bool field = route_.stretches[place_.stretch].patchwork && std::abs(middle) > kFieldsFrom;
  // A field takes one colour from the middle of its cell. This works because cells share no
  // vertices, so neighbouring crops keep a sharp border.
  const Color crop = field ? sample(middle, (float(row) + 0.5f) * kRowLength).color : Color(0);
  const uint32_t first = builder.vertexCount();
  for (const ivec2 corner : kCorners) {
    const int line = row + corner.y, file = column + corner.x;
    const Land& land = grid_[(line + 1) * kColumnCount + file];
    const vec3 position(kColumns[file], land.height, float(line) * kRowLength);
    // One line of the grain, drawn out along the road, makes furrows.
    const vec2 uv = field ? vec2(position.x / kGrainSize, 0.3f) : vec2(position.x, position.z) * 2.f / kGrainSize;
    builder.paint(withAlpha(field ? crop : land.color, field ? 0.5f : 0.28f), vec4(uv, 0.12f, 0));
    builder.vertex(position, normal(line, file));
  }
  builder.join(first, first + 1, first + 2, first + 3);
}

void Terrain::addWater(MeshBuilder& builder, int row, int column) const {
  const Climate& climate = route_.climate;
  const uint32_t first = builder.vertexCount();
  for (const ivec2 corner : kCorners) {
    const vec3 position(kColumns[column + corner.x], kWaterLevel, float(row + corner.y) * kRowLength);
    // Runs from the shallow colour at the shore to the deep one where the bed lies 7 below the
    // surface.
    const float deep = ramp(0, 7, kWaterLevel - height(row + corner.y, column + corner.x));
    const Color color = climate.night     ? blend(0x17467A, 0x141C50, deep)
                        : climate.seaside ? blend(0x3FE0D0, 0x129AD4, deep)
                                          : blend(0x6CC4D8, 0x2A7CC0, deep);
    builder.paint(withAlpha(color, climate.night ? 1.3f : 0.75f),
                  {position.x / kGrainSize, position.z / kGrainSize, 0.7f, 1});
    builder.vertex(position, kUp);
  }
  builder.join(first, first + 1, first + 2, first + 3);
}

MeshPtr Terrain::build() const {
  const bool bridge = route_.stretches[place_.stretch].roadside->kind == Roadside::Kind::Bridge;
  MeshBuilder builder;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column + 1 < kColumnCount; ++column) {
      // The cell's middle is within the verge, which only a bridge leaves open to the land below.
      if (!bridge && std::abs(kColumns[column] + kColumns[column + 1]) < 2 * kVergeEdge) continue;
      const auto [lowest, highest] = std::minmax(
          {height(row, column), height(row, column + 1), height(row + 1, column), height(row + 1, column + 1)});
      // A cell that the shoreline crosses gets both land and water; one wholly under water gets no
      // bed.
      if (highest > kWaterLevel) addLand(builder, row, column);
      if (lowest < kWaterLevel) addWater(builder, row, column);
    }
  }
  bakeLight(builder, route_.climate);
  return builder.build();
}

TexturePtr groundGrain() {
  return cached("scenery/grain", [] {
    const Bitmap grain = shadePixels({256, 256}, [](int x, int y) {
      const float value = fractal(vec2(x, y) / 16.f, 4, 16);
      // Values above 0.66 get an extra lift, which makes bright specks: 0.5 gives 0.4, while 0.78
      // gives about 1.02.
      return vec4(vec3(0.4f + (value - 0.5f) * 0.6f + ramp(0.66f, 0.78f, value) * 0.45f), 1);
    });
    return Texture{grain, Texture::Wrap::Repeat, true};
  });
}

}  // namespace cc::scenery
