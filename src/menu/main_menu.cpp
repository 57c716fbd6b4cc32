/*
 * Moves the menu between its panels and keeps the garage, cameras, top bar and sounds in step with
 * them. Each GoTo method sets up the surroundings, switches or slides the panels and raises an
 * event through which other features join in. The flag garageCarAdded holds back the gold flash
 * and the sounds until the menu is up.
 */
#include "menu/main_menu.h"

#include <algorithm>

#include "core/saved_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr float kExperiencePerBar = 1000;

}  // namespace

void MainMenuScript::Update() {
  if (input::keyPressed(Key::Back)) GoBack();
  // The test for sliding comes first, so a press made during a slide stays stored until the slide
  // ends. The exchange then clears it, and it is handled once.
  if (!isSliding() && std::exchange(backPressed_, false)) handleBackKey();
}

void MainMenuScript::GoToMainMenu(Panel activePanel) {
  OpenGarage();
  TurnOnSettingsBtn();
  // On the first arrival there is no earlier panel to leave, so the main panel is simply switched
  // on. Clearing the flag makes later calls change screens.
  if (std::exchange(isComingFromStart, false)) {
    switchPanel(Panel::Main, true);
  } else {
    changeScreen(activePanel, Panel::Main);
  }
  switchPanel(Panel::TopBar, true);
  useCamera(kMenuCamera);
  returnedToMain.raise();
}

void MainMenuScript::GoToModesPanel(Panel activePanel) {
  modesOpening.raise();
  CloseGarage();
  TurnOnBackBtn();
  ShowPanelOpeningEffect();
  changeScreen(activePanel, Panel::Modes);
}

void MainMenuScript::GoToGaragePanel() {
  isEnviormentGarage = false;
  OpenGarage();
  TurnOnBackBtn();
  switchPanel(Panel::Modes, false);
  // The garage can be reached from several places and the caller does not say which, so each of
  // these is told to leave.
  for (const Panel open : {Panel::Main, Panel::ChallengeList, Panel::DragList, Panel::FuelList, Panel::CrashList}) {
    slideOut(open, screenPanelLeftAxis);
  }
  slideIn(Panel::Garage, screenPanelRightAxis);
  useCamera(kGarageCamera);
  garageEntered.raise();
}

void MainMenuScript::CloseStorePanel() { slideOut(Panel::Store, screenPanelLeftAxis); }

void MainMenuScript::QuitGame() {
  PlayBtnSound(MenuSound::Slide);
  slideIn(Panel::Quit, panelRightAxis);
}

void MainMenuScript::OpenGarage() {
  carInstantiatePoint->setActive(true);
  garage->setActive(true);
  garageShown.raise();
}

void MainMenuScript::CloseGarage() {
  carInstantiatePoint->setActive(false);
  garage->setActive(false);
}

void MainMenuScript::useCamera(int index) {
  // At most one camera stays on; an index outside the list turns them all off.
  for (int i = 0; i < int(cameras.size()); ++i) cameras[i]->setActive(i == index);
}

void MainMenuScript::showBackButton(bool back) {
  topBarBackBtn->setActive(back);
  topBarSettingsBtn->setActive(!back);
}

void MainMenuScript::ResetUIInfo() {
  profileNameTxt->text = saved::PLAYERNAME.get();
  showGold(saved::Currency.get());
  silverCoinsTxt->text = std::to_string(saved::AWARDPOINTS.get());
  playerLevelTxt->text = std::to_string(saved::PLAYERLEVEL.get());
  playerXPSlider->setValue(float(saved::XP.get()) / kExperiencePerBar);
}

void MainMenuScript::showGold(int gold) {
  // Not while the menu is still coming up, when the figure only fills in.
  if (gold != shownGold_ && garageCarAdded) {
    goldCoinsFlash->setActive(true);
    // The sign is always written: going from 900 to 1000 shows +100, and back again -100.
    goldChangeTxt->text = fmt::format("{:+}", gold - shownGold_);
    // Switching the object off and on enables it afresh, so an effect tied to that restarts even
    // if the last change is still showing.
    goldChangeTxt->object()->setActive(false);
    goldChangeTxt->object()->setActive(true);
  }
  // Stored even when the flash is held back, so that the next change is measured from the figure
  // on screen.
  shownGold_ = gold;
  goldCoinsTxt->text = std::to_string(gold);
}

void MainMenuScript::PlayBtnSound(MenuSound sound) {
  // A sound asked for during the lock is dropped, not played later.
  if (panelSoundPlaying || !garageCarAdded) return;
  buttonSounds->playOneShot(at(btnSounds, int(sound)));
  panelSoundPlaying = true;
  after(kSoundLockSeconds, [this] { panelSoundPlaying = false; });
}

void MainMenuScript::PlayStampSound(MenuSound sound) {
  // Takes the panels that come after the top bar in the order of Panel. One of them being on is
  // enough to keep the stamp silent, and empty entries are passed over.
  const auto covers = menuPanels.begin() + int(Panel::TopBar) + 1;
  if (std::none_of(covers, menuPanels.end(), [](Ref<Object> other) { return other && other->activeSelf(); })) {
    PlayBtnSound(sound);
  }
}

}  // namespace cc
