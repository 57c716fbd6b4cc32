/*
 * Paints the emblems as vector shapes, one layer over another. Every public function hands
 * emblem() a key and a closure, and the closure does the painting when it is given a Painter. The
 * helpers build on the painter's current path: the calls ending in Keep leave it in place for the
 * next stroke or fill, while a plain fill or stroke uses it up. Later shapes cover earlier ones,
 * so the order of the calls decides what lies in front.
 */
#include "content/kit/brushes.h"
#include "content/kit/icons.h"
#include "content/kit/sprites.h"

// Emblems are painted in a box of 100 by 100.
namespace cc::sprites {
namespace {

using namespace theme;
using namespace brush;

const vec2 kMiddle{50};

// Light and body are the two ends of the gradient on a lit face. Line is for engraved details,
// shade for rims and sides.
struct Metal {
  Color light;
  Color body;
  Color line;
  Color shade;
};

const Metal kGoldMetal{rgb(0xFFF09A), rgb(0xFFA412), rgb(0xC87400), rgb(0x9A5200)};
const Metal kSilverMetal{rgb(0xFFFFFF), rgb(0x9FB0C8), rgb(0x687A96), rgb(0x4C5A72)};

// The key has to name whatever the painting depends on, as the glyph and colour do in voucher().
// The margin leaves room for rims that reach past the box: solid() strokes 2 units outside its
// path.
Sprite emblem(std::string key, std::function<void(Painter&)> paint, vec2 shape = vec2(100)) {
  return spriteOf({.key = std::move(key),
                   .paint = [paint](Painter& painter, vec2) { paint(painter); },
                   .shape = shape,
                   .margin = 5});
}

// Fills the path as a solid thing lit from above, with a dark rim.
Painter& solid(Painter& painter, Color color, float top, float bottom) {
  // The stroke is centred on the path and the fill then covers its inner half, so 2 of the 4 units
  // remain as the rim.
  painter.color(darker(color, 0.62f)).strokeKeep(4);
  return downward(painter, top, bottom, lighter(color, 0.35f), darker(color, 0.18f)).fill();
}

// Like solid(), but in metal, with a rim of 1.75. Top and bottom place the gradient and need not
// be the path's own ends: the trophy's stem starts at 58 in a gradient from 50 to 80, so its top
// edge is already 27 percent of the way to the body colour.
Painter& cast(Painter& painter, const Metal& metal, float top, float bottom) {
  return downward(painter.color(metal.shade).strokeKeep(3.5f), top, bottom, metal.light, metal.body).fill();
}

// The dark copy goes first and lies size / 22 lower, about 2.5 units for a glyph of 54, so it
// shows as a shadow below the white one.
void stamp(Painter& painter, char32_t glyph, vec2 center, float size) {
  painter.icon(glyph, center + vec2(0, size / 22), size).color(withAlpha(kInk, 0.4f)).fill();
  painter.icon(glyph, center, size).color(kWhite).fill();
}

// Four long points: the inner corners lie at radius / 4.5, so a radius of 9 pinches in to 2.
void twinkle(Painter& painter, vec2 center, float radius) {
  painter.polygon(starPoints(center, radius, radius / 4.5f, 4)).color(kWhite).fill();
}

void paintCoin(Painter& painter, const Metal& metal, vec2 center, float radius) {
  // The coin is drawn round the origin with a radius of 46 and scaled to fit, so the numbers below
  // hold for any size: a radius of 27 scales by 0.59.
  painter.save().translate(center).scale(vec2(radius / 46));
  // This disc lies 5 lower than the face, and the part left uncovered is the coin's thickness. It
  // reaches 51 below the centre, which is why the single coins are centred at 48: 48 + 51 stays
  // within 100.
  painter.circle({0, 5}, 46).color(metal.shade).fill();
  downward(painter.circle({0, 0}, 46), -46, 46, metal.light, metal.body).fill();
  // The gradient is the reverse of the rim's, dark above and light below, which makes the inner
  // face look sunken.
  downward(painter.circle({0, 0}, 35), -60, 50, metal.body, metal.light).fillKeep().color(metal.line).stroke(4);
  // The light copy peeks out 2.5 below the star that follows, as the lit lower edge of an
  // engraving.
  painter.polygon(starPoints({0, 3.5f}, 26, 12), 2).color(metal.light).fill();
  painter.polygon(starPoints({0, 1}, 26, 12), 2).color(metal.line).fill();
  // Angles are in degrees and grow clockwise from the right, so 200 to 255 is a shine at the upper
  // left. The restore gives the caller its own coordinates back.
  painter.arc({0, 0}, 41, 200, 255).color(white(0.8f)).stroke(3).restore();
}

void paintPile(Painter& painter, const Metal& metal) {
  const auto stack = [&](vec2 foot, int coins) {
    for (int i = 0; i < coins; ++i) {
      // Coins go from the bottom up, 9 apart and nudged left and right in turn. Six coins from a
      // foot at 62 put the top one at 62 - 45 = 17.
      const vec2 top = foot + vec2(i % 2 ? 1.5f : -1, -9.f * float(i));
      // The side of the coin is an ellipse 7 lower joined to a rectangle. The face painted after
      // it covers the rectangle's straight upper edge.
      painter.ellipse(top + vec2(0, 7), {22, 9}).rect(top - vec2(22, 0), {44, 7}).color(metal.shade).strokeKeep(2);
      painter.color(metal.line).fill();
      downward(painter.ellipse(top, {22, 9}), top.y - 9, top.y + 12, metal.light, metal.body).fill();
      painter.ellipse(top, {15, 5.5f}).color(metal.line).stroke(1.4f);
    }
  };
  // From back to front: the tall stack, the short one, then the coin that leans before them.
  stack({54, 62}, 6);
  stack({24, 76}, 4);
  paintCoin(painter, metal, {70, 68}, 27);
  twinkle(painter, {86, 22}, 9);
}

void paintTrophy(Painter& painter, const Metal& metal) {
  // The side mirrors the handle about x = 50. Handles come before the cup, which hides where they
  // join it.
  for (const float side : {-1.f, 1.f}) {
    painter.moveTo({50 + side * 24, 18}).curveTo({50 + side * 52, 10}, {50 + side * 46, 46}, {50 + side * 16, 52});
    painter.color(metal.shade).strokeKeep(9).color(metal.body).stroke(5.5f);
  }
  cast(painter.polygon({{45, 58}, {55, 58}, {56, 72}, {66, 80}, {34, 80}, {44, 72}}, 2), metal, 50, 80);
  cast(painter.moveTo({23, 8})
           .lineTo({77, 8})
           .curveTo({78, 44}, {66, 62}, {50, 62})
           .curveTo({34, 62}, {22, 44}, {23, 8})
           .close(),
       metal, 0, 60);
  cast(painter.rect({20, 4}, {60, 7}, 3), metal, 4, 18);
  solid(painter.rect({27, 80}, {46, 16}, 3), rgb(0x34467C), 80, 96);
  painter.rect({38, 85}, {24, 6}, 1).color(metal.light).fill();
  painter.polygon(starPoints({50, 33}, 14, 6.2f), 1).color(metal.line).fill();
  painter.moveTo({31, 17}).curveTo({31, 30}, {33, 40}, {38, 48}).color(white(0.7f)).stroke(3);
}

void paintTimesTwo(Painter& painter, vec2 baseline, float size) {
  painter.text("x2", baseline, size, Font::Heading, 0.5f).color(kInk).strokeKeep(size / 6).color(kWhite).fill();
}

void paintMedal(Painter& painter, Color color) {
  // A star of three points whose inner and outer radii are equal is a hexagon, with a corner
  // straight up.
  const auto hexagon = [](float radius) { return starPoints(kMiddle, radius, radius, 3); };
  solid(painter.polygon(hexagon(50), 8), lighter(color, 0.3f), 0, 100);
  downward(painter.polygon(hexagon(42), 6), 10, 90, color, darker(color, 0.5f)).fillKeep();
  // The path kept from the face confines the shine to it. The last two stops are close together,
  // so the shine stops almost sharply at y = 50.
  painter.linearGradient({0, 8}, {0, 92}, {{0, white(0.25f)}, {0.48f, white(0.06f)}, {0.5f, white(0)}}).fill();
}

// Unlike the other emblems, this one is laid out in a box of 500 by 200. The streaks go first, so
// that the words lie over them.
void paintLogo(Painter& painter) {
  constexpr float kLean = 0.21f;
  const auto streak = [&](vec2 corner, vec2 size, Color color) {
    painter.rect(corner, size, 1.5f, size.y * kLean);
    // Starts clear and reaches the full colour at 80 percent of the width, 141 units along a
    // streak of 176.
    painter.linearGradient(corner, corner + vec2(size.x, 0), {{0, withAlpha(color, 0)}, {0.8f, color}}).fill();
  };
  const auto word = [&](std::string_view text, vec2 baseline, Color top, Color bottom) {
    constexpr float kSize = 108;
    // A dark copy, lower and slightly wider in outline, is the shadow of the word painted next.
    painter.text(text, baseline + vec2(2, 6), kSize).color(kInk).strokeKeep(11).fill();
    downward(painter.text(text, baseline, kSize).color(kInk).strokeKeep(10), baseline.y - 66, baseline.y, top, bottom)
        .fill();
  };
  streak({0, 114}, {176, 13}, kCyan);
  streak({36, 138}, {135, 13}, kWhite);
  streak({6, 162}, {160, 13}, kOrange);
  word("CLOSE", {62, 90}, kWhite, rgb(0x8CDCFF));
  word("CALL", {178, 182}, rgb(0xFFE45C), kOrange);
  for (int square = 0; square < 16; ++square) {
    const int column = square % 4, row = square / 4;
    constexpr float kSide = 19;
    // Skipping the odd cells of a 4 by 4 board leaves a chequered flag of eight squares.
    if ((column + row) % 2) continue;
    // Each row starts 19 * 0.21 = 3.99 further left than the one above, which is also the lean of
    // one square, so the slanted edges run on from row to row.
    const vec2 corner{412 + kSide * (float(column) - kLean * float(row)), 14 + kSide * float(row)};
    painter.rect(corner, vec2(kSide), 1, kSide * kLean).color(white(1 - 0.2f * float(column))).fill();
  }
}

}  // namespace

Sprite goldCoin() {
  return emblem("gold coin", [](Painter& painter) { paintCoin(painter, kGoldMetal, {50, 48}, 46); });
}
Sprite silverCoin() {
  return emblem("silver coin", [](Painter& painter) { paintCoin(painter, kSilverMetal, {50, 48}, 46); });
}
Sprite goldCoins() {
  return emblem("gold coins", [](Painter& painter) { paintPile(painter, kGoldMetal); });
}
Sprite silverCoins() {
  return emblem("silver coins", [](Painter& painter) { paintPile(painter, kSilverMetal); });
}
Sprite goldTrophy() {
  return emblem("gold trophy", [](Painter& painter) { paintTrophy(painter, kGoldMetal); });
}
Sprite silverTrophy() {
  return emblem("silver trophy", [](Painter& painter) { paintTrophy(painter, kSilverMetal); });
}
Sprite logo() { return emblem("logo", paintLogo, {500, 200}); }

Sprite nos() {
  return emblem("nos", [](Painter& painter) {
    // From here on the origin is the middle of the box, and the coordinates run from -50 to 50.
    painter.translate(kMiddle).rotate(24);
    // The valve goes before the bottle, whose shoulder then covers its lower end.
    cast(painter.rect({-6, -44}, {12, 18}, 1).rect({-13, -50}, {26, 8}, 3), kSilverMetal, -50, -26);
    painter.moveTo({-21, 40}).lineTo({-21, -10}).curveTo({-21, -38}, {21, -38}, {21, -10}).lineTo({21, 40});
    painter.curveTo({21, 49}, {-21, 49}, {-21, 40}).close().color(rgb(0x082060)).strokeKeep(4);
    // This gradient runs across, not down, with a bright band left of the middle, so the bottle
    // looks round.
    painter.linearGradient({-21, 0}, {21, 0}, {{0, kBlue}, {0.3f, rgb(0x7CE4FF)}, {0.6f, kBlue}, {1, rgb(0x1238A8)}})
        .fill();
    downward(painter.rect({-21, -2}, {42, 27}), -2, 25, kGold, kOrange).fill();
    painter.text("NOS", {-0.5f, 18.5f}, 19, Font::Heading, 0.5f).color(kOnGold).fill();
  });
}

Sprite fuel() {
  return emblem("fuel", [](Painter& painter) {
    const Color red = rgb(0xF02C2C);
    solid(painter.polygon({{14, 20}, {26, 8}, {36, 18}, {24, 30}}, 2), kGold, 8, 30);
    // The handle is a stroked outline, 7 wide on 11, which leaves a rim of 2. The can is painted
    // next and hides its lower part.
    painter.rect({47, 11}, {32, 22}, 6).color(darker(red, 0.62f)).strokeKeep(11).color(lighter(red, 0.2f)).stroke(7);
    solid(painter.polygon({{17, 40}, {38, 20}, {46, 27}, {84, 27}, {84, 95}, {17, 95}}, 8), red, 10, 95);
    painter.rect({27, 41}, {47, 45}, 6).color(darker(red, 0.35f)).fill();
    // The two curves mirror each other about x = 50.5: the control points at 76 and 25 both lie
    // 25.5 away.
    painter.moveTo({50.5f, 46}).curveTo({76, 76}, {58, 81}, {50.5f, 81}).curveTo({43, 81}, {25, 76}, {50.5f, 46});
    downward(painter, 46, 81, kWhite, kGold).fill();
  });
}

Sprite life() {
  return emblem("life", [](Painter& painter) {
    solid(painter.icon(icon::kHeart, kMiddle, 112), kDanger, 0, 90);
    painter.arc({30, 33}, 16, 185, 270).color(white(0.75f)).stroke(5);
  });
}

Sprite doubleScore() {
  return emblem("double score", [](Painter& painter) {
    paintMedal(painter, kViolet);
    paintTimesTwo(painter, {49, 67}, 48);
  });
}

Sprite doubleCoins() {
  return emblem("double coins", [](Painter& painter) {
    paintCoin(painter, kGoldMetal, {62, 36}, 33);
    paintCoin(painter, kGoldMetal, {36, 50}, 35);
    paintTimesTwo(painter, {70, 94}, 46);
  });
}

Sprite rewardCard() {
  return emblem("reward card", [](Painter& painter) {
    painter.translate(kMiddle).rotate(-14);
    // The rotation at the end of the chain acts after the blue card is painted, so the gold one in
    // front stands at -14 + 24 = 10 degrees.
    solid(painter.rect({-36, -42}, {56, 78}, 7), kBlue, -42, 36).rotate(24);
    cast(painter.rect({-24, -42}, {60, 84}, 7), kGoldMetal, -42, 42);
    downward(painter.rect({-19, -37}, {50, 74}, 4), -37, 37, kViolet, rgb(0x381490)).fill();
    painter.text("?", {4, 19}, 54, Font::Heading, 0.5f).color(kWhite).fill();
  });
}

Sprite magicBox() {
  return emblem("magic box", [](Painter& painter) {
    for (const float side : {-1.f, 1.f}) {
      // Both loops of the bow start and end at the same point, on the lid's upper edge, where the
      // lid's ribbon later covers the knot.
      painter.moveTo({50, 29}).curveTo({50 + side * 14, -6}, {50 + side * 50, 18}, {50, 29});
      painter.color(kGoldMetal.shade).strokeKeep(9).color(kGold).stroke(5.5f);
    }
    solid(painter.rect({16, 44}, {68, 51}, 5), rgb(0x7A3CF0), 50, 95);
    // The lid's shadow on the box. The lid reaches down to 48, so the strip from 48 to 54 stays
    // visible, except under the ribbon.
    painter.rect({16, 46}, {68, 8}).color(withAlpha(kInk, 0.35f)).fill();
    cast(painter.rect({43, 48}, {14, 47}), kGoldMetal, 20, 95);
    solid(painter.rect({9, 29}, {82, 19}, 4), kViolet, 29, 52);
    cast(painter.rect({42, 28}, {16, 20}, 1), kGoldMetal, 28, 56);
    twinkle(painter, {91, 13}, 10);
    twinkle(painter, {29, 72}, 7);
  });
}

Sprite boosterBox() {
  return emblem("booster box", [](Painter& painter) {
    solid(painter.rect({8, 46}, {84, 44}, 5), rgb(0x1650C8), 40, 90);
    solid(painter.moveTo({8, 46}).curveTo({6, 4}, {22, 16}, {50, 14}).curveTo({78, 16}, {94, 4}, {92, 46}).close(),
          rgb(0x1C9CF0), 12, 46);
    // Both straps are one path, painted after box and lid so that they run over the two without a
    // break.
    cast(painter.rect({17, 13}, {10, 78}, 2).rect({73, 13}, {10, 78}, 2), kGoldMetal, 10, 90);
    cast(painter.rect({5, 43}, {90, 8}, 2), kGoldMetal, 43, 53);
    cast(painter.circle({50, 53}, 17), kGoldMetal, 36, 70);
    painter.circle({50, 53}, 12.5f).color(kInk).fill().icon(icon::kBolt, {50, 53}, 23).color(kCyan).fill();
    twinkle(painter, {92, 10}, 9);
  });
}

Sprite voucher(char32_t glyph, Color color) {
  // Glyph and colour are captured by value, since the painting may run after this call has
  // returned.
  return emblem(fmt::format("voucher {} {}", int(glyph), keyOf(color)), [=](Painter& painter) {
    painter.translate(kMiddle).rotate(-10);
    // A half circle of radius 8 sits in the middle of each short side. The angles fall in both
    // arcs, 270 to 90 and 90 to -90, which makes the two sides mirror each other.
    painter.moveTo({-46, -29}).lineTo({46, -29}).arc({46, 0}, 8, 270, 90).lineTo({46, 29}).lineTo({-46, 29});
    solid(painter.arc({-46, 0}, 8, 90, -90).close(), color, -29, 29);
    painter.rect({-33, -23}, {52, 46}, 4).color(withAlpha(kInk, 0.22f)).fill();
    // Six dashes, starting at -23 and ending with the one at 22, mark the tear line.
    for (float y = -23; y < 24; y += 9) painter.line({{28, y}, {28, y + 3}}).color(white(0.8f)).stroke(2.2f);
    stamp(painter, glyph, {-7, 0}, 42);
  });
}

Sprite token(char32_t glyph, Color color) {
  return emblem(fmt::format("token {} {}", int(glyph), keyOf(color)), [=](Painter& painter) {
    paintMedal(painter, color);
    stamp(painter, glyph, kMiddle, 54);
  });
}

Sprite star() {
  return emblem("star", [](Painter& painter) {
    const vec2 center{50, 54};
    const std::vector<vec2> corners = starPoints(center, 52, 25);
    // The same rounded polygon becomes the clip, so the facets below cannot spill past the rounded
    // tips. It stays on for the rest of this painting.
    cast(painter.polygon(corners, 4), kGoldMetal, 0, 90).polygon(corners, 4).clip();
    // Even corners are tips and odd ones the notches between them, so each triangle shades one
    // half of a point. The ten corners give five triangles, and i + 1 never passes 9.
    for (size_t i = 0; i < corners.size(); i += 2) painter.polygon({center, corners[i], corners[i + 1]});
    painter.color(withAlpha(kOrange, 0.35f)).fill();
  });
}

Sprite emptyStar() {
  return emblem("empty star", [](Painter& painter) {
    // The same polygon as in star(), so a star that is won fits exactly over its empty place.
    painter.polygon(starPoints({50, 54}, 52, 25), 4).color(withAlpha(kInk, 0.7f)).fillKeep();
    painter.color(withAlpha(kMuted, 0.55f)).stroke(3.5f);
  });
}

Sprite tick() {
  return emblem("tick", [](Painter& painter) {
    solid(painter.circle(kMiddle, 46), rgb(0x22C454), 4, 96);
    painter.line({{28, 52}, {44, 67}, {73, 35}}).color(kWhite).stroke(12);
  });
}

Sprite lock() {
  return emblem("lock", [](Painter& painter) {
    painter.moveTo({30, 48}).arc({50, 29}, 20, 180, 360).lineTo({70, 48}).color(kSilverMetal.shade).strokeKeep(14);
    // The shackle's path is kept from the wider dark stroke, and this one of 10 on 14 leaves a rim
    // of 2. The body then covers the ends at 48.
    downward(painter, 4, 50, kSilverMetal.light, kSilverMetal.body).stroke(10);
    cast(painter.rect({15, 43}, {70, 52}, 10), kGoldMetal, 36, 90);
    painter.color(rgb(0x5C3000)).circle({50, 63}, 8).fill().line({{50, 66}, {50, 80}}).stroke(7);
  });
}

Sprite hand() {
  return emblem("hand", [](Painter& painter) {
    // Outlines and fills whatever path the painter holds. The gradient has fixed ends, so the
    // separate parts of the hand share one shading.
    const auto skin = [&] { downward(painter.color(kInk).strokeKeep(5), 0, 120, kWhite, rgb(0xC4D4F0)).fill(); };
    // The folded fingers go from right to left, each over the one before, and the palm with the
    // pointing finger over them all.
    for (const vec2 knuckle : {vec2(70, 42), vec2(59, 36), vec2(47, 32)}) {
      painter.rect(knuckle, {13, 34}, 6.5f);
      skin();
    }
    painter.polygon({{33, 2}, {48, 2}, {48, 52}, {83, 56}, {83, 72}, {75, 88}, {38, 88}, {10, 55}, {21, 45}, {33, 58}},
                    7.5f);
    skin();
    // Paints over the outline between the fingers and the palm. It sets no colour because it
    // relies on the gradient that skin() has just left in the painter.
    painter.rect({49, 49}, {33, 11}).fill();
    solid(painter.rect({36, 86}, {42, 12}, 3), kCyan, 86, 98);
  });
}

Sprite sparkle() {
  return emblem("sparkle", [](Painter& painter) { twinkle(painter, kMiddle, 50); });
}

Sprite glyph(char32_t glyph) {
  return emblem(fmt::format("glyph {}", int(glyph)),
                [=](Painter& painter) { painter.icon(glyph, kMiddle, 100).color(kWhite).fill(); });
}

}  // namespace cc::sprites
