/*
 * Packs pictures into pages along shelves, rows that fill from left to right. Each insertion takes
 * a fitting shelf or opens one, copies the pixels there and returns their place as fractions of
 * the page.
 */
#include "platform/ui/atlas.h"

#include <utility>

namespace cc {
namespace {

constexpr size_t kSparePages = 5;
constexpr int kGutter = 1;
constexpr size_t kBytesPerPixel = 4;

}  // namespace

// The first call that finds pages sets the measure: with 2 pages then, the atlas is cleared at 8.
// Clearing also resets the measure.
void Atlas::trim() {
  if (pagesNeeded_ == 0) pagesNeeded_ = pages_.size();
  if (pages_.size() > pagesNeeded_ + kSparePages) clear();
}

void Atlas::clear() { *this = {}; }

Atlas::Entry Atlas::insert(const Bitmap& picture) {
  Shelf& shelf = shelfFor(picture.size + kGutter);
  const ivec2 corner = shelf.next;
  shelf.next.x += picture.size.x + kGutter;

  const TexturePtr& page = pages_[shelf.page];
  const size_t rowBytes = picture.size.x * kBytesPerPixel;
  for (int y = 0; y < picture.size.y; ++y) {
    const size_t first = ((corner.y + y) * kPageSide + corner.x) * kBytesPerPixel;
    std::copy_n(&picture.pixels[y * rowBytes], rowBytes, &page->bitmap.pixels[first]);
  }
  page->gpu.stale = true;
  return {page, {vec2(corner) / float(kPageSide), vec2(corner + picture.size) / float(kPageSide)}};
}

Atlas::Shelf& Atlas::shelfFor(ivec2 size) {
  // Keeps low pictures from wasting high shelves: a size of 20 takes shelves from 20 to 38 high.
  const int tallest = size.y * 3 / 2 + 8;
  for (Shelf& shelf : shelves_) {
    if (shelf.height >= size.y && shelf.height <= tallest && shelf.next.x + size.x <= kPageSide) return shelf;
  }
  if (pages_.empty() || usedHeight_ + size.y > kPageSide) {
    Bitmap blank{ivec2(kPageSide), std::vector<uint8_t>(kPageSide * kPageSide * kBytesPerPixel)};
    pages_.push_back(std::make_shared<Texture>(Texture{.bitmap = std::move(blank)}));
    usedHeight_ = 0;
  }
  const int top = std::exchange(usedHeight_, usedHeight_ + size.y);
  return shelves_.emplace_back(Shelf{pages_.size() - 1, {0, top}, size.y});
}

}  // namespace cc
