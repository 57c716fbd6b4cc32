#pragma once

namespace cc {

// The menu's panels, by their place in MainMenuScript::menuPanels.
enum class Panel {
  Main = 0,
  TopBar = 1,
  Calendar = 2,
  None = 3,  // holds nothing: for a change of screen with no panel to slide out
  Garage = 4,
  Awards = 5,  // with the daily goals
  ChallengeList = 6,
  DragList = 7,
  Congratulation = 8,
  CarPurchase = 9,
  Leaderboard = 10,
  Store = 11,
  Settings = 12,
  RateUs = 13,
  CarMessage = 14,
  Quit = 15,
  CarLoading = 16,
  Welcome = 20,
  NotEnoughCoins = 21,
  EnvironmentPurchase = 22,
  Map = 23,
  Guide = 24,  // how to play
  LuckyDraw = 26,
  DailyRewardVideo = 33,
  NoInternet = 34,
  Modes = 35,
  ModesCompanion = 36,
  Suspension = 37,
  Camber = 38,
  LeaderboardDetail = 39,
  BoosterBox = 40,
  MagicBoxTab = 41,
  MagicBoxReward = 42,
  FuelList = 44,
  CrashList = 45,
  ModesSubPanel = 46,
  TrackList = 47,
};

inline constexpr int kPanelCount = 48;

// The menu's button sounds, by their place in MainMenuScript::btnSounds.
enum class MenuSound {
  RimChoice,
  Click,
  Purchase,
  Back,
  Denied,
  Notice,
  Reward,
  Coin,
  Slide,
  CameraJump,
  WheelTick,
  Stamp,
  Pop,
};

}  // namespace cc
