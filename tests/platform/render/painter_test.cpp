/*
 * Checks painted pictures by their bytes and by the extent of their ink, which inkOf finds as the
 * box around the pixels that aren't fully transparent.
 */
#include "platform/render/painter.h"

#include <gtest/gtest.h>

#include <future>

namespace cc {
namespace {

std::array<int, 4> pixelAt(const Bitmap& bitmap, int x, int y) {
  const uint8_t* rgba = &bitmap.pixels[(y * bitmap.size.x + x) * 4];
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

Rect inkOf(const Bitmap& bitmap) {
  // Starts inside out, so the first inked pixel sets both corners. A blank bitmap returns it
  // unchanged, with min beyond max.
  Rect ink{vec2(bitmap.size), vec2(0)};
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      if (pixelAt(bitmap, x, y)[3] > 0) ink = {glm::min(ink.min, vec2(x, y)), glm::max(ink.max, vec2(x + 1, y + 1))};
    }
  }
  return ink;
}

TEST(Painter, PixelsArePremultipliedRgbaAndSurviveBeingDrawnAndShaded) {
  const Bitmap top = Painter({4, 4}).color({1, 0, 0, 0.6f}).rect({0, 0}, {4, 2}).fill().bitmap();
  // Red is stored multiplied by its alpha, 255 * 0.6 = 153.
  EXPECT_EQ(pixelAt(top, 1, 1), (std::array{153, 0, 0, 153}));
  EXPECT_EQ(pixelAt(top, 1, 3), (std::array{0, 0, 0, 0}));

  Painter copy({4, 4});
  copy.draw(top, {0, 0}, {4, 4}).eachPixel([](ivec2, Color current) { return current; });
  EXPECT_EQ(copy.bitmap().pixels, top.pixels);
}

TEST(Painter, BlurSpreadsAShapeEvenly) {
  const Rect ink = inkOf(Painter({40, 40}).color(Color(1)).circle({20, 20}, 4).fill().blur(6).bitmap());
  // The circle is 8 wide, so the blur has to more than double it, equally on all sides.
  EXPECT_GT(ink.size().x, 16);
  EXPECT_EQ(ink.center(), vec2(20, 20));
}

TEST(Painter, TextIsAlignedAndTheSameOnEveryThread) {
  // An anchor of 0.5 centres the text on x = 100, and its letters stand on y = 50.
  const auto write = [] { return Painter({200, 60}).text("HÖH", {100, 50}, 40, Font::Label, 0.5f).fill().bitmap(); };
  auto other = std::async(std::launch::async, write);
  const Bitmap here = write();
  EXPECT_EQ(other.get().pixels, here.pixels);
  EXPECT_NEAR(inkOf(here).center().x, 100, 1.5);
  EXPECT_NEAR(inkOf(here).max.y, 50, 1.5);
}

}  // namespace
}  // namespace cc
