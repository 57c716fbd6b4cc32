#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/render/texture.h"

namespace cc {

// Glyphs and drawings, packed into a few large textures so that a whole screen takes a few draws.
class Atlas {
 public:
  static constexpr int kPageSide = 1024;

  struct Entry {
    TexturePtr page;
    Rect uv;
  };

  // `make` runs when the key is new; its picture must be smaller than a page. An entry lasts for the present picture.
  template <class Make>
  const Entry& find(const std::string& key, Make make) {
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second : entries_[key] = insert(make());
  }

  // Call between pictures: starts afresh when too much has piled up.
  void trim();
  void clear();

 private:
  struct Shelf {
    size_t page;
    ivec2 next;
    int height;
  };

  Entry insert(const Bitmap& picture);
  Shelf& shelfFor(ivec2 size);

  std::unordered_map<std::string, Entry> entries_;
  std::vector<TexturePtr> pages_;
  std::vector<Shelf> shelves_;
  int usedHeight_ = 0;      // of the last page
  size_t pagesNeeded_ = 0;  // by the first picture after a fresh start
};

}  // namespace cc
