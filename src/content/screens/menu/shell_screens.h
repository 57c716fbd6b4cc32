#pragma once

#include "content/scenes/menu_scene.h"
#include "platform/scene/scenes.h"

namespace cc {

class MainPanel;

// The screens that belong to the menu itself, one to a file.
void addTopBar(MenuScene& scene);
void addMainPanel(MenuScene& scene);
void addStartUp(MenuScene& scene);
void addSettings(MenuScene& scene);
void addModeSelection(MenuScene& scene);
void addRewardPopUp(MenuScene& scene);  // before the screens that pay rewards
void addCalendar(MenuScene& scene);
void addStore(MenuScene& scene);
void addLuckyDraw(MenuScene& scene);
void addAwards(MenuScene& scene);  // after the pop-up
void addMap(MenuScene& scene);
void addGuide(MenuScene& scene);
LoadJobs mapJobs();
// Into the place that the awards screen keeps for them.
void addDailyGoals(MenuScene& scene, const Widget& place);

// The main panel's own parts.
void addMenuDialogs(MenuScene& scene, Ref<MainPanel> main);
void addLeaderboards(MenuScene& scene, Widget button);
Widget addPromotions(Widget parent);

}  // namespace cc
