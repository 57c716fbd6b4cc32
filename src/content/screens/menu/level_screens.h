#pragma once

#include "content/scenes/menu_scene.h"
#include "menu/level_lists.h"

namespace cc {

void addLevelLists(MenuScene& scene, Ref<ModeSelection> modes);

// What the lists share.
void addRaceLists(MenuScene& scene, Ref<LevelLists> lists);
Widget addListPage(const MenuScene& scene, LevelList& list, Panel panel, saved::Numbered wins, std::string title);
// The list's next level, as a button "level.N" that shows its number. What `decorate` adds lies under the lock.
Widget addLevelTile(LevelList& list, vec2 size, const std::function<void(const Widget&)>& decorate);

}  // namespace cc
