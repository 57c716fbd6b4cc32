/*
 * Works out from the saved wins which level is current and paints the tiles to match.
 */
#include "menu/level_list.h"

#include "platform/ui/image.h"

namespace cc {
namespace {

const Color kDone{0, 1, 0, 1};
const Color kCurrent{1, 0.92156863f, 0.015686275f, 1};
const Color kLocked{1};

}  // namespace

int LevelList::highestOpen() const {
  // Searches from the top down and stops at level 0 at the latest, which is always open. The list
  // needs at least one tile.
  int current = count() - 1;
  while (!isOpen(current)) --current;
  return current;
}

int LevelList::draw() const {
  const int current = highestOpen();
  drawAround(current);
  return current;
}

void LevelList::drawAround(int current) const {
  for (int level = 0; level < count(); ++level) {
    const Tile& tile = tiles[level];
    tile.lock->setActive(!isOpen(level));
    if (tile.doneLine) tile.doneLine->setActive(isWon(level));
    tile.pulse->setEnabled(level == current);
    // Being current outranks being won, so a replayed level given to drawAround keeps the current
    // colour.
    tile.border->color = level == current ? kCurrent : isWon(level) ? kDone : kLocked;
  }
}

void LevelList::mark(int level) const {
  for (int i = 0; i < count(); ++i) tiles[i].marker->setActive(i == level);
}

}  // namespace cc
