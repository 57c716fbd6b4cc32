#pragma once

#include "core/game_mode.h"
#include "platform/scene/scenes.h"

namespace cc {

class Camera;
class General;
class Image;
class QJ_GameOverPanel;
class QJ_GamePlayHandler;
class QJ_OptionsHandler;
class SmoothFollow;
class Text;
class WVB_MobileButtons;
class WVB_UIDashboardDisplay;

// A run's scene while it is being built. Each feature is a function `addX(RunScene&)` in a file of its own; no
// component wakes before the last of them has returned.
struct RunScene {
  static constexpr int kFirstWorldIndex = 3;
  static constexpr int kTrackIndex = 7;

  // A timed power-up on the HUD. The root starts hidden.
  struct PowerUpBar {
    Ref<Object> root;
    Ref<Image> fill;
  };

  int buildIndex = kFirstWorldIndex;  // day, countryside, night, snow, track
  GameMode mode = GameMode::Endless;
  bool twoWay = false;
  bool night = false;

  // Layers that fill the window, from back to front.
  Ref<Object> canvas;
  Ref<Object> hud;       // hidden when the run ends
  Ref<Object> stats;     // the HUD's numbers, which the pit lane hides too
  Ref<Object> controls;  // shown while the player may drive
  Ref<Object> overlays;  // banners and toasts
  Ref<Object> menus;     // the pause menu, dialogs and the results

  Ref<Camera> camera;
  Ref<SmoothFollow> follow;
  Ref<QJ_GamePlayHandler> handler;
  Ref<General> general;
  Ref<QJ_OptionsHandler> options;
  Ref<QJ_GameOverPanel> gameOver;
  Ref<WVB_UIDashboardDisplay> dashboard;
  Ref<WVB_MobileButtons> buttons;

  Ref<Text> goldCoins;
  Ref<Text> silverCoins;
  PowerUpBar fireBoostBar, ghostBar, shieldBar, magnetBar;
  Ref<Object> objective;   // fills the window and shows in levels only; the left edge below y = 190 is kept free
  Ref<Object> pauseGoals;  // the free right-hand side of the pause menu

  // The results' title, the remark beside it and the label of their main button, for a mode to reword.
  Ref<Text> headingLabel;
  Ref<Text> resultsNote;
  Ref<Text> nextRace;
  Ref<Text> racePlace;  // the track race's win panel

  // Parts that a drag race switches off. `pedals` holds every driving button but the NOS.
  Ref<Object> pedals;
  Ref<Object> nos;
  Ref<Object> tachometer;
  Ref<Object> scorePanels;  // score, distance, lives, coins and streaks
};

// What every run has: the car, its camera and its interface, on an empty road with no scenery.
RunScene buildBareRun(int buildIndex);

SceneDefinition runScene(int buildIndex);

}  // namespace cc
