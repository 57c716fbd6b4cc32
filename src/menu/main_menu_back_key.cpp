/*
 * Turns one press of the back key into the move that fits the panels now on. The first stage
 * leaves the store or a list of levels, and the second walks a chain of panels and acts on the
 * first that is on. Whether a panel is on is the state both stages share, so their order matters.
 */
#include "menu/main_menu.h"

namespace cc {

// Both stages act on one press. A panel that the first slides out is still on for the second, and one that it slides
// in is not on yet.
void MainMenuScript::handleBackKey() {
  // Set before either stage can start a slide, because changeScreen picks its sides from this
  // flag.
  isGoingBack = true;
  if (!isOn(Panel::Welcome)) leaveStoreOrList();
  closeTopPanel();
}

void MainMenuScript::leaveStoreOrList() {
  if (isAnyOn({Panel::Store, Panel::Congratulation})) {
    CloseStorePanel();
    switchPanel(Panel::Congratulation, false);
    if (isAnyOn({Panel::Main, Panel::Garage})) OpenGarage();
    if (isOn(Panel::Main) && !isOn(Panel::LuckyDraw)) TurnOnSettingsBtn();
    PlayBtnSound(MenuSound::Back);
    return;
  }
  // The first list found on takes the press, and the others are not looked at.
  for (const Panel list : {Panel::ChallengeList, Panel::DragList, Panel::FuelList}) {
    if (!isOn(list)) continue;
    GoToModesPanel(list);
    PlayBtnSound(MenuSound::Back);
    return;
  }
  if (isOn(Panel::TrackList)) {
    GoToModesPanel(Panel::None);
    switchPanel(Panel::TrackList, false);
  }
}

// The order of the checks is the order of precedence. With Rate Us open over the main panel, the
// press closes Rate Us, and quitting is not reached.
void MainMenuScript::closeTopPanel() {
  // These belong to a panel that the press is about to close, and would be left hanging over the next screen.
  for (const Panel popUp : {Panel::DailyRewardVideo, Panel::NoInternet, Panel::BoosterBox, Panel::MagicBoxReward}) {
    switchPanel(popUp, false);
  }

  if (isOn(Panel::CrashList)) {
    GoToModesPanel(Panel::CrashList);
  } else if (isOn(Panel::NotEnoughCoins)) {
    ClosePanel(Panel::NotEnoughCoins);
  } else if (isOn(Panel::CarPurchase)) {
    ClosePanel(Panel::CarPurchase);
  } else if (isOn(Panel::EnvironmentPurchase)) {
    ClosePanel(Panel::EnvironmentPurchase);
  } else if (isOn(Panel::RateUs)) {
    ClosePanel(Panel::RateUs);
  } else if (isOn(Panel::Modes)) {
    leaveModes();
  } else if (isOn(Panel::CarMessage)) {
    ClosePanel(Panel::CarMessage);
  } else if (isOn(Panel::LuckyDraw)) {
    leaveLuckyDraw();
  } else if (isOn(Panel::Garage)) {
    leaveGarage();
  } else if (isOn(Panel::Awards)) {
    GoToMainMenu(Panel::Awards);
  } else if (isOn(Panel::Calendar)) {
    GoToMainMenu(Panel::Calendar);
  } else if (isOn(Panel::Map)) {
    GoToMainMenu(Panel::Map);
  } else if (isOn(Panel::Guide)) {
    GoToMainMenu(Panel::Guide);
  } else if (isOn(Panel::Settings)) {
    ClosePanel(Panel::Settings);
  } else if (isOn(Panel::LeaderboardDetail)) {
    ClosePanel(Panel::LeaderboardDetail);
  } else if (isOn(Panel::Leaderboard)) {
    ClosePanel(Panel::Leaderboard);
  } else if (isOn(Panel::Quit)) {
    CloseQuitPanel();
  } else if (isOn(Panel::Main) && !isOn(Panel::Store)) {
    // Not reached while the store is still on over the main panel, so the press that starts to
    // slide the store out does not also ask to quit.
    QuitGame();
  } else {
    // A press that finds nothing to close here stays silent in this stage.
    return;
  }
  PlayBtnSound(MenuSound::Back);
}

void MainMenuScript::leaveModes() {
  // The sub-panel takes a press of its own, and the mode panel stays for the next one.
  if (isOn(Panel::ModesSubPanel)) {
    switchPanel(Panel::ModesSubPanel, false);
    return;
  }
  GoToMainMenu(Panel::None);
  switchPanel(Panel::Modes, false);
  switchPanel(Panel::ModesCompanion, false);
}

void MainMenuScript::leaveLuckyDraw() {
  ClosePanel(Panel::LuckyDraw);
  luckyDrawLeft.raise();
  if (isOn(Panel::Main)) TurnOnSettingsBtn();
}

void MainMenuScript::leaveGarage() {
  // A garage opened to pick a car for a run goes back to the modes, without raising garageLeft.
  if (isEnviormentGarage) {
    GoToModesPanel(Panel::Garage);
    return;
  }
  GoToMainMenu(Panel::Garage);
  garageLeft.raise();
}

}  // namespace cc
