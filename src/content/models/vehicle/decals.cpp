/*
 * Paints each decal into one texture of two halves, the flank above and the top view below. A
 * decal is a pair of functions that draw in metres, with z first and then either the height above
 * the sill or the distance from the centre line. makeDecal clips and scales the painter for each
 * half and restores it afterwards, so these functions may leave their own transforms behind.
 * decalTextures gathers the results behind a clear first slot.
 */
#include "content/models/vehicle/decals.h"

#include "content/models/vehicle/marks.h"
#include "platform/base/content_cache.h"

namespace cc {
namespace {

// Decals are drawn for a car of this size; the flank's y runs up from the sill.
constexpr float kHalfLength = 2.35f;
constexpr float kFlankHeight = 0.72f;
constexpr float kHalfWidth = 1.05f;
const vec2 kSize{768, 384};

const Color kWhite = rgb(0xF0F0F0);
const Color kInk = rgb(0x15161A);

struct Decal {
  void (*flank)(Painter&);
  void (*top)(Painter&);
};

void band(Painter& painter, float from, float width, Color color) {
  painter.rect({-kHalfLength, from}, {2 * kHalfLength, width}).color(color).fill();
}

void twinStripesFlank(Painter& painter) {
  band(painter, 0.135f, 0.075f, kInk);
  band(painter, 0.145f, 0.055f, kWhite);
}

void twinStripesTop(Painter& painter) {
  band(painter, 0.03f, 0.19f, kInk);
  band(painter, 0.04f, 0.17f, kWhite);
  band(painter, 0.24f, 0.02f, kWhite);
}

// Tongues that lick toward the tail, each given by its y and the z of its tip.
void flames(Painter& painter, const std::vector<vec2>& tongues, float thickness) {
  const auto trace = [&] {
    for (const vec2 tongue : tongues) {
      // The bends are set as parts of the reach, so long and short tongues share one shape: a tip
      // at -1.1 gives a reach of 3.45, and its curves start 0.6 of that ahead, at 0.97.
      const float y = tongue.x, tip = tongue.y, reach = kHalfLength - tip;
      painter.moveTo({kHalfLength, y - thickness}).lineTo({tip + reach * 0.6f, y - thickness * 0.7f});
      painter.curveTo({tip + reach * 0.35f, y - thickness * 1.9f}, {tip + reach * 0.22f, y + thickness * 0.3f},
                      {tip, y + thickness * 0.2f});
      painter.curveTo({tip + reach * 0.22f, y + thickness * 1.5f}, {tip + reach * 0.35f, y - thickness * 0.6f},
                      {tip + reach * 0.6f, y + thickness * 0.8f});
      painter.lineTo({kHalfLength, y + thickness}).close();
    }
  };
  trace();
  painter.color(kInk).strokeKeep(0.026f);
  // The gradient ends at the tip farthest back, so shorter tongues stop before the last colour.
  // The list must not be empty.
  const float end = std::ranges::min(tongues, {}, [](vec2 tongue) { return tongue.y; }).y;
  painter.linearGradient({kHalfLength, 0}, {end, 0}, {{0, rgb(0xFFF078)}, {0.5f, rgb(0xFFB400)}, {1, rgb(0xFF3C0A)}})
      .fill();
}

void flamesFlank(Painter& painter) {
  flames(painter, {{0.16f, -0.3f}, {0.3f, -1.1f}, {0.44f, -0.6f}, {0.57f, -0.05f}}, 0.085f);
}
void flamesTop(Painter& painter) {
  flames(painter, {{0.02f, 0.85f}, {0.22f, 1.15f}, {0.42f, 0.95f}, {0.62f, 1.25f}}, 0.1f);
}

const std::array kSunset{rgb(0xFFD23C), rgb(0xFF7A1A), rgb(0xF0286E), rgb(0x5A1EA0)};

void sunsetFlank(Painter& painter) {
  for (size_t i = 0; i < kSunset.size(); ++i) {
    // Stripes lie 0.06 m apart but are 0.062 m wide, so no gap shows between them. They end at
    // 0.8, above the picture's edge, which cuts them off.
    const float y = 0.42f - 0.06f * float(i), bend = -0.3f - 0.035f * float(i);
    roundedLine(painter, {{kHalfLength, y}, {bend, y}, {bend - 0.75f - 0.05f * float(i), 0.8f}}, 0.2f);
    painter.color(kSunset[i]).stroke(0.062f);
  }
}

void sunsetTop(Painter& painter) {
  // The first stripe starts at -1 instead of 0, which carries it past the centre line; it still
  // ends at 0.062, as a stripe of normal width would.
  for (size_t i = 0; i < kSunset.size(); ++i) band(painter, 0.06f * float(i) - (i == 0), 0.062f + (i == 0), kSunset[i]);
}

// Squares that shrink away toward the nose.
void fadingChequer(Painter& painter, float fromZ, int columns, int rows) {
  constexpr float kCell = 0.12f;
  for (int column = 0; column < columns; ++column) {
    // With 19 columns the first eight keep their full size, and the last shrinks to about 1 cm.
    const float size = kCell * std::min(1.f, 1.7f * (1 - fraction(column, columns)));
    for (int row = 0; row < rows; ++row) {
      const vec2 center(fromZ + kCell * (float(column) + 0.5f + 0.3f * float(row)), kCell * float(row));
      painter.rect(center - size / 2, vec2(size)).color((row + column) % 2 ? kWhite : kInk).fill();
    }
  }
}

// Both flanks share one picture, so the number is one that reads the same in a mirror.
void racerFlank(Painter& painter) {
  fadingChequer(painter, -kHalfLength - 0.3f, 19, 7);
  const vec2 roundel(0.2f, 0.38f);
  painter.circle(roundel, 0.21f).color(kInk).strokeKeep(0.03f).color(kWhite).fill();
  // The scale lets text be sized in millimetres, so 270 is 0.27 m, and its negative height turns
  // the digits upright, as y runs up here but down in text.
  painter.translate(roundel).scale({0.001f, -0.001f}).text("88", {0, 92}, 270, Font::Label, 0.5f).color(kInk).fill();
}

void racerTop(Painter& painter) {
  fadingChequer(painter, -kHalfLength - 0.3f, 13, 10);
  painter.polygon({{0.7f, -0.2f}, {0.7f, 0.6f}, {2.08f, 0.36f}, {2.16f, -0.2f}}, 0.08f);
  painter.color(kWhite).strokeKeep(0.04f).color(kInk).fill();
}

void shards(Painter& painter, float fromZ, float toZ, float height) {
  const std::array colors{kInk, kWhite, rgb(0x22D8FF), kInk, rgb(0x5A6478)};
  constexpr int kShards = 34;
  for (int i = 0; i < kShards; ++i) {
    // Steps of an irrational size scatter evenly.
    const float scatter = glm::fract(float(i) * 0.618f), size = glm::mix(0.5f, 0.14f, fraction(i, kShards));
    // The shards advance evenly from `fromZ` and shrink as they go, while the height jumps about:
    // shards 1, 2 and 3 land at 0.618, 0.236 and 0.854 of it.
    const vec2 at(glm::mix(fromZ, toZ, fraction(i, kShards)), scatter * height);
    painter.polygon(
        {at + vec2(-0.6f, 0.45f) * size, at + vec2(1.3f, scatter - 0.7f) * size, at + vec2(-0.2f, -0.25f) * size});
    painter.color(colors[size_t(i) % colors.size()]).fill();
  }
}

void shardsFlank(Painter& painter) { shards(painter, -kHalfLength, 0.8f, kFlankHeight); }

void shardsTop(Painter& painter) {
  shards(painter, -kHalfLength, -0.2f, 0.9f);
  // The mirrored scale stays on the painter, so this call must come last. It turns -2.65 to -1.2
  // into 2.65 to 1.2, and these shards shrink back from the nose.
  shards(painter.scale({-1, 1}), -kHalfLength - 0.3f, -1.2f, 0.55f);
}

void bolt(Painter& painter, const std::vector<vec2>& outline) {
  // Each coat covers the inner part of the one before: the fill leaves 2.25 cm of ink outside the
  // shape and 1.5 cm of white beyond that.
  painter.polygon(outline).color(kWhite).strokeKeep(0.075f).color(kInk).strokeKeep(0.045f);
  painter.linearGradient({-kHalfLength, 0}, {kHalfLength, 0}, {{0, rgb(0xFFB400)}, {1, rgb(0xFFF050)}}).fill();
}

void lightningFlank(Painter& painter) {
  bolt(painter, {{-2.3f, 0.66f},
                 {-0.35f, 0.6f},
                 {-0.5f, 0.48f},
                 {0.4f, 0.45f},
                 {0.28f, 0.35f},
                 {1, 0.2f},
                 {-0.15f, 0.27f},
                 {0, 0.36f},
                 {-1, 0.36f},
                 {-0.82f, 0.48f},
                 {-2.3f, 0.48f}});
}

void lightningTop(Painter& painter) {
  bolt(painter, {{-2.4f, -0.2f},
                 {-2.4f, 0.3f},
                 {-1.5f, 0.12f},
                 {-1.6f, 0.3f},
                 {-0.2f, 0.1f},
                 {-0.3f, 0.3f},
                 {0.9f, 0.12f},
                 {0.8f, 0.42f},
                 {1.6f, 0.12f},
                 {1.52f, 0.3f},
                 {2.2f, 0},
                 {2.2f, -0.2f}});
}

Texture makeDecal(const Decal& decal) {
  Painter painter{ivec2(kSize)};
  const auto drawHalf = [&](float top, float originY, float metres, void (*draw)(Painter&)) {
    painter.save().rect({0, kSize.y * top}, {kSize.x, kSize.y / 2}).clip();
    draw(painter.translate(kSize * vec2(0.5f, originY)).scale(kSize / vec2(2 * kHalfLength, metres)));
    painter.restore();
  };
  // y points up on the flank, hence the negative metres: the sill lands at 0.48 of the picture's
  // height and 0.72 m above it at 0.02.
  drawHalf(0, 0.48f, -kFlankHeight / 0.46f, decal.flank);
  // The centre line is at 0.53, so the strip that begins at 0.5 takes what is drawn past it, up to
  // about 7 cm.
  drawHalf(0.5f, 0.53f, kHalfWidth / 0.46f, decal.top);
  return {.bitmap = painter.bitmap(), .mipmaps = true};
}

}  // namespace

std::vector<TexturePtr> decalTextures() {
  return *cached("decals", [] {
    // The order sets the slot numbers, so a decal put in the middle would shift the later ones.
    // The returned list is a copy that shares its textures.
    const Decal decals[] = {{twinStripesFlank, twinStripesTop}, {flamesFlank, flamesTop},
                            {sunsetFlank, sunsetTop},           {racerFlank, racerTop},
                            {shardsFlank, shardsTop},           {lightningFlank, lightningTop}};
    std::vector textures{std::make_shared<Texture>(Texture{.bitmap = {{1, 1}, {0, 0, 0, 0}}})};
    for (const Decal& decal : decals) textures.push_back(std::make_shared<Texture>(makeDecal(decal)));
    return textures;
  });
}

}  // namespace cc
