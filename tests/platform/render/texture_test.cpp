#include "platform/render/texture.h"

#include <gtest/gtest.h>

namespace cc {
namespace {

// Grey levels, one channel repeated four times, rows top first.
Bitmap greys(ivec2 size, const std::vector<int>& levels) {
  Bitmap bitmap{size, {}};
  for (const int level : levels) bitmap.pixels.insert(bitmap.pixels.end(), 4, uint8_t(level));
  return bitmap;
}

TEST(Bitmap, HalvingAveragesEachTwoByTwoAndStopsAtOnePixel) {
  struct Case {
    ivec2 size;
    std::vector<int> levels;
    ivec2 halfSize;
    std::vector<int> halfLevels;
  };
  const Case cases[] = {
      {{2, 2}, {0, 100, 200, 100}, {1, 1}, {100}},
      // An odd side lets its last column go, as each level of a mipmap rounds down.
      {{3, 2}, {0, 40, 255, 80, 120, 255}, {1, 1}, {60}},
      // A side of one keeps its length and counts each pixel twice.
      {{1, 4}, {0, 10, 20, 30}, {1, 2}, {5, 25}},
      {{1, 1}, {77}, {1, 1}, {77}},
  };
  for (const Case& test : cases) {
    const Bitmap half = greys(test.size, test.levels).halved();
    EXPECT_EQ(half.size, test.halfSize);
    EXPECT_EQ(half.pixels, greys(test.halfSize, test.halfLevels).pixels);
  }
}

}  // namespace
}  // namespace cc
