/*
 * Builds the props of a race, such as arches, banners and distance plates, and hangs them in the
 * scene. A piece's build function draws into a Site, the result is cached by name, and
 * addSetPiece() gives each caller its own object around the shared meshes. Pictures come from one
 * painted sheet: paintSigns() lays it out by moving the pen, and banner() and plate() find their
 * part by enum value. The order of the paint calls must therefore stay the same as the order of
 * the Banner and Plate values.
 */
#include "content/models/scenery/set_piece.h"

#include "content/models/scenery/furniture.h"
#include "content/models/scenery/tile_view.h"
#include "platform/base/content_cache.h"
#include "platform/render/painter.h"

namespace cc::scenery {
namespace {

// Four banner rows of 128 and one row of plates make 640. Another banner needs a taller sheet, and
// kPlatesTop has to move down with it.
constexpr vec2 kSheet{1024, 640};
constexpr float kRow = 128;
constexpr float kPlatesTop = 4 * kRow;

// Draws at the pen's origin and then moves it down a row, so successive calls fill the sheet from
// the top.
void paintBanner(Painter& pen, const char* text, uint32_t top, uint32_t bottom) {
  constexpr float kSquare = 32;
  pen.linearGradient({0, 0}, {0, kRow}, {{0, rgb(top)}, {1, rgb(bottom)}}).rect({0, 0}, {kSheet.x, kRow}).fill();
  for (int i = 0; i < 24; ++i) {
    const int column = i / 4, row = i % 4;
    pen.color(rgb((column + row) % 2 ? 0x101420 : 0xFFFFFF));
    // The same column is drawn at both ends, mirrored: column 0 lies at x = 0 and at 992, column 5
    // at 160 and at 832.
    for (const float x : {kSquare * float(column), kSheet.x - kSquare * float(column + 1)}) {
      pen.rect({x, kSquare * float(row)}, vec2(kSquare)).fill();
    }
  }
  pen.text(text, {kSheet.x / 2, 104}, 112, Font::Heading, 0.5f)
      .color(rgb(0x0B1226, 0.5f))
      .strokeKeep(9)
      .color(Color(1))
      .fill();
  pen.translate({0, kRow});
}

// Like paintBanner(), but steps one square to the right. The text's baseline is set 0.36 of its
// size below the middle to centre capitals and digits: size 60 puts it at 85.6.
void paintPlate(Painter& pen, const char* text, float size, uint32_t ground, uint32_t ink) {
  pen.color(rgb(ground)).rect({0, 0}, vec2(kRow)).fill().color(rgb(ink)).rect({7, 7}, vec2(kRow - 14), 8).stroke(5);
  pen.text(text, {kRow / 2, kRow / 2 + size * 0.36f}, size, Font::Heading, 0.5f).fill().translate({kRow, 0});
}

Texture paintSigns() {
  Painter pen(kSheet);
  paintBanner(pen, "START", 0x2888F8, 0x1048B8);
  paintBanner(pen, "FINISH", 0xFF4040, 0xB81020);
  paintBanner(pen, "PIT STOP", 0xFFB020, 0xF06010);
  paintBanner(pen, "SERVICE", 0x1C2A4E, 0x0B1226);
  for (const char* distance : {"300", "200", "100"}) paintPlate(pen, distance, 60, 0xFFFFFF, 0x101420);
  paintPlate(pen, "BRAKE", 33, 0xE02828, 0xFFFFFF);
  paintPlate(pen, "", 1, 0x101420, 0xFFC629);
  // The pen already stands past the fifth plate, so it goes back one square. The arrow is filled
  // with the ink that paintPlate() left set.
  pen.translate({-kRow, 0}).polygon({{20, 52}, {64, 52}, {64, 24}, {110, 64}, {64, 104}, {64, 76}, {20, 76}}).fill();
  return {pen.bitmap(), Texture::Wrap::Clamp, true};
}

void sign(Site& site, vec3 center, float width, vec2 corner, vec2 pixels) {
  const vec3 right(width / 2, 0, 0), up(0, width / 2 * pixels.y / pixels.x, 0), face = center - kForward * 0.18f;
  site.matt(0x283048).box(center, {width + 0.14f, up.y * 2 + 0.14f, 0.2f});
  // The final 1 keeps bakeLight() off the picture, so it shows at full brightness in any climate.
  site.textured.paint(Color(1), {0, 0, 0.5f, 1});
  // One pixel is trimmed from each side of the cut-out, or texture filtering would bleed in colour
  // from the neighbouring sign.
  site.textured.texturedQuad(face - right + up, face + right + up, face + right - up, face - right - up, -kForward,
                             {(corner + 1.f) / kSheet, (corner + pixels - 1.f) / kSheet});
}

// The name alone is the key. Two different build functions under one name would share whichever
// meshes were made first. The fixed climate and dice seed make the result the same wherever it is
// used.
std::shared_ptr<Meshes> setPiece(const std::string& name, void (*build)(Site&)) {
  return cached("set piece/" + name, [&] {
    Site site{coastRoute().climate, Dice(3)};
    build(site);
    return finish(site);
  });
}

}  // namespace

TexturePtr raceSigns() {
  return cached("scenery/race signs", [] { return repaintable(paintSigns); });
}

Ref<Object> addSetPiece(Ref<Object> parent, const std::string& name, void (*build)(Site&), vec3 position) {
  const Ref<Object> root = newObject(name, parent);
  root->setLocalPosition(position);
  const auto meshes = setPiece(name, build);
  if (meshes->solid) addMesh(root, "Frame", meshes->solid, fadingMaterial());
  if (meshes->textured) addMesh(root, "Signs", meshes->textured, fadingMaterial(raceSigns()));
  if (meshes->glows) addMesh(root, "Glows", meshes->glows, haloMaterial());
  return root;
}

void banner(Site& site, Banner which, vec3 center, float width) {
  sign(site, center, width, {0, kRow * float(which)}, {kSheet.x, kRow});
}

void plate(Site& site, Plate which, vec3 center, float width) {
  sign(site, center, width, {kRow * float(which), kPlatesTop}, vec2(kRow));
}

void roadPaint(Site& site, vec2 from, vec2 to, Color color) {
  sweep(site.matt(shade(color, 0.92f)), 1, {{from.x, kPaintHeight}, {to.x, kPaintHeight}}, from.y, to.y);
}

void chequeredLine(Site& site, float z, int rows) {
  constexpr int kColumns = 20;
  // 14.1 / 20 = 0.705, so 20 squares span the road exactly and two rows are 1.41 deep.
  constexpr float kSquare = 2 * kHalfRoad / kColumns;
  for (int i = 0; i < rows * kColumns; ++i) {
    const int column = i % kColumns, row = i / kColumns;
    const vec2 corner = vec2(column, row) * kSquare + vec2(-kHalfRoad, z);
    roadPaint(site, corner, corner + kSquare, rgb((column + row) % 2 ? 0x181C28 : 0xFFFFFF));
  }
}

void raceArch(Site& site, float z, Banner which, Color trim) {
  constexpr float kTowerX = 7.9f, kHalf = 0.4f, kBeam = 6.3f, kTop = 7.4f;
  for (const float side : kSides) {
    const vec3 foot(side * kTowerX, 0, z);
    site.matt(trim).box(foot + kUp * 0.7f, {1.1f, 1.4f, 1.1f});
    site.matt(0xD8DEE8);
    for (const float along : {-kHalf, kHalf}) {
      for (const float across : {-kHalf, kHalf})
        strut(site.solid, foot + vec3(across, 0, along), foot + vec3(across, kTop, along), 0.13f);
      for (int i = 1; i < 7; ++i) {
        // The side flips at each step, so a brace starts where the one below ended. The first
        // starts at 1.4, the top of the foot box, and the sixth ends at 7.4, which is kTop.
        const float swing = i % 2 ? kHalf : -kHalf, y = float(i) + 0.4f;
        strut(site.solid, foot + vec3(swing, y, along), foot + vec3(-swing, y + 1, along), 0.08f);
      }
    }
  }
  // The rails, centred at 5.25 and 7.35, overlap the upper and lower rims of the banner's frame,
  // which spans about 5.29 to 7.31.
  for (const float y : {kBeam - 1.05f, kBeam + 1.05f})
    site.shining(trim).box({0, y, z}, {2 * (kTowerX + kHalf), 0.2f, 0.9f});
  banner(site, which, {0, kBeam, z - 0.2f}, 15);
}

}  // namespace cc::scenery
