#pragma once

#include "content/kit/ui.h"
#include "menu/main_menu.h"

namespace cc {

class RewardPopUp;

// The menu while it is being built. Each feature has one addX(MenuScene&), called from menu_scene.cpp.
struct MenuScene {
  Ref<MainMenuScript> menu;

  // The canvas's layers, from the back to the front.
  Ui backdrop;   // between the 3D view and every panel
  Ui pages;      // screens that take each other's place: main, modes, garage, awards, calendar, map
  Ui overPages;  // screens that open over a page and keep the top bar: store, lucky draw, leaderboard
  Ui topBar;
  Ui dialogs;
  Ui popUps;  // over dialogs: rewards, notices
  Ui covers;  // over everything

  Ref<Object> carSpot;       // at the origin; the shown car faces +z
  Ref<Object> garageCamera;  // carries a Camera
  Ref<Object> menuCameras;   // each child carries a Camera; on behind the main panel

  // The main panel. A feature binds its own button; badges start hidden.
  struct MainPanel {
    Widget awards;
    Widget luckyDraw;
    Widget map;
    Widget garageBadge;
    Widget awardsBadge;
    Widget storeBadge;
  } main;

  Ref<RewardPopUp> rewardPopUp;
  Widget awardsGoals;  // the left of the awards screen, for the daily goals

  template <class Feature>
  Ref<Feature> addFeature() const {
    const Ref<Feature> feature = menu->object()->add<Feature>();
    feature->menu = menu;
    return feature;
  }
};

}  // namespace cc
