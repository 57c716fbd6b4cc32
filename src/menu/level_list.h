#pragma once

#include "core/saved_keys.h"
#include "menu/panel.h"
#include "platform/scene/component.h"

namespace cc {

class Image;
class ScrollRect;

// One list of levels, counted from 0. The first is always open, and each win opens the next.
struct LevelList {
  struct Tile {
    Ref<Object> lock;
    Ref<Object> doneLine;  // optional
    Ref<Image> border;
    Ref<Component> pulse;  // of the current level's border
    Ref<Object> marker;    // on the level that the list's texts describe
  };

  Panel panel = Panel::None;
  saved::Numbered wins{""};  // by level number, from 1
  std::vector<Tile> tiles;
  Ref<ScrollRect> scroll;

  int count() const { return int(tiles.size()); }
  bool isWon(int level) const { return wins(level + 1).get() != 0; }
  bool isOpen(int level) const { return level == 0 || isWon(level - 1); }

  int highestOpen() const;
  // Shows the locks, done lines and borders, and answers the current level: the highest that is open.
  int draw() const;
  // The same, with the given level as the current one.
  void drawAround(int current) const;
  void mark(int level) const;
};

}  // namespace cc
