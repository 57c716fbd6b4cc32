/*
 * Runs the menu shell on placeholder panels and checks which ones are on after back keys, slides
 * and a loss of focus. The open helper starts a fresh menu with exactly the given panels,
 * pressBack sends the key and lets time pass, and shown reads the result back as a set. Slides
 * move a panel's first child, so its x tells the direction of travel, and 0 means that it has
 * settled.
 */
#include "menu/main_menu.h"
#include "platform/input/injection.h"
#include "support/engine_test.h"

#include <set>

namespace cc {
namespace {

using enum Panel;
using Panels = std::set<Panel>;

// The shell with an empty object for every panel.
class MenuShell : public EngineTest {
 protected:
  Ref<MainMenuScript> menu;

  void open(const Panels& panels) {
    relaunch();
    menu = newObject("Menu")->add<MainMenuScript>();
    for (Ref<Object>& panel : menu->menuPanels) {
      panel = newObject("Panel");
      panel->addChild("Body");
      panel->setActive(false);
    }
    for (Ref<Object>* part :
         {&menu->cameras[0], &menu->cameras[1], &menu->carInstantiatePoint, &menu->garage, &menu->panelOpeningEffect,
          &menu->slideBlocker, &menu->topBarBackBtn, &menu->topBarSettingsBtn}) {
      *part = newObject("Part");
    }
    // Opens the menu the regular way first, then turns off the main panel and the top bar, so that
    // just the requested panels are on.
    menu->GoToMainMenu(None);
    menu->switchPanel(Main, false);
    menu->switchPanel(TopBar, false);
    for (const Panel panel : panels) menu->switchPanel(panel, true);
  }

  // The default second is long enough for a slide to end; a shorter wait leaves the next press to
  // fall inside it.
  void pressBack(float thenWait = 1) {
    input::inject::keyDown(Key::Back);
    input::inject::keyUp(Key::Back);
    runFor(thenWait);
  }

  Panels shown() const {
    Panels panels;
    for (int index = 0; index < kPanelCount; ++index) {
      // The top bar is left out, since it accompanies other panels and would have to be listed in
      // every expected set.
      if (Panel(index) != TopBar && menu->isOn(Panel(index))) panels.insert(Panel(index));
    }
    return panels;
  }

  float bodyX(Panel panel) const { return menu->panel(panel)->child(0)->localPosition().x; }
};

// Lists panels on before and after one press. Mostly the topmost layer closes: with NotEnoughCoins
// over CarPurchase only the former goes. CarPurchase goes before CarMessage, though, and Store
// takes the garage or the reward beneath it along. With nothing on, the key does nothing.
TEST_F(MenuShell, TheBackKeyClosesTheRightPanel) {
  struct Case {
    Panels before, after;
    // Set when the garage was opened on the way to a run; the store then leads back to Modes
    // instead of Main.
    bool garageForARun = false;
  };
  const Case cases[] = {
      {{Main}, {Main, Quit}},
      {{Main, Quit}, {Main}},
      {{Main, Welcome}, {Main, Welcome, Quit}},
      {{Main, Store}, {Main}},
      {{Main, Store, MagicBoxReward}, {Main}},
      {{Garage, Store}, {Main}},
      {{Garage, Store}, {Modes}, true},
      {{Garage, NotEnoughCoins, CarPurchase}, {Garage, CarPurchase}},
      {{Garage, CarPurchase, CarMessage}, {Garage, CarMessage}},
      {{Garage, CarMessage}, {Garage}},
      {{ChallengeList}, {Modes}},
      {{DragList}, {Modes}},
      {{FuelList}, {Modes}},
      {{CrashList}, {Modes}},
      {{TrackList}, {Modes}},
      {{Modes, ModesCompanion}, {Main}},
      {{Modes, ModesCompanion, ModesSubPanel}, {Modes, ModesCompanion}},
      {{Main, LuckyDraw}, {Main}},
      {{Awards, Congratulation}, {Main}},
      {{Awards, BoosterBox}, {Main}},
      {{Calendar, DailyRewardVideo}, {Main}},
      {{Map, EnvironmentPurchase}, {Map}},
      {{Map}, {Main}},
      {{Main, Settings}, {Main}},
      {{Main, RateUs}, {Main}},
      {{Main, Leaderboard, LeaderboardDetail}, {Main, Leaderboard}},
      {{Main, Leaderboard}, {Main}},
      {{}, {}},
  };
  for (const Case& press : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &press - cases);
    open(press.before);
    menu->isEnviormentGarage = press.garageForARun;
    // Puts the top bar into the state it would have with a panel over another, except for the four
    // panels listed.
    if (press.before.size() > 1 && !menu->isAnyOn({Quit, Welcome, Settings, RateUs})) menu->TurnOnBackBtn();
    pressBack();
    EXPECT_EQ(shown(), press.after);
    if (press.after == Panels{Main}) {
      EXPECT_TRUE(menu->topBarSettingsBtn->activeSelf());
    }
  }
}

// The second press comes 0.2 s into the first slide, while the blocker is up. It must neither be
// lost nor cut the slide short: the list leads to Modes and then to Main, after which the blocker
// has to be off.
TEST_F(MenuShell, AHastySecondPressWaitsForTheSlide) {
  open({ChallengeList});
  pressBack(0.2f);
  EXPECT_TRUE(menu->slideBlocker->activeSelf());
  pressBack(2);
  EXPECT_EQ(shown(), Panels{Main});
  EXPECT_FALSE(menu->slideBlocker->activeSelf());
}

TEST_F(MenuShell, ScreensComeFromTheRightUntilTheFirstBackKey) {
  open({Main});
  menu->GoToModesPanel(Main);
  runFor(0.1f);
  // The new panel is not switched on at once; at 0.1 s it is still off, and by 0.2 s both panels
  // are moving.
  EXPECT_FALSE(menu->isOn(Modes));
  runFor(0.1f);
  EXPECT_GT(bodyX(Modes), 0);
  EXPECT_LT(bodyX(Main), 0);
  runFor(1);
  EXPECT_EQ(bodyX(Modes), 0);

  // From the first back key on, the same call slides the other way: the new panel comes in from
  // the left and the old one leaves to the right.
  pressBack();
  menu->GoToModesPanel(Main);
  runFor(0.2f);
  EXPECT_LT(bodyX(Modes), 0);
  EXPECT_GT(bodyX(Main), 0);
}

// Closing switches the panel off only when its slide ends. Reopening 0.05 s in has to cancel that,
// or the old slide would turn the panel off after it had come back.
TEST_F(MenuShell, APanelReopenedWhileItLeavesStaysOpen) {
  open({Main, Settings});
  menu->ClosePanel(Settings);
  runFor(0.05f);
  menu->slideIn(Settings, MainMenuScript::panelLeftAxis);
  runFor(1);
  EXPECT_TRUE(menu->isOn(Settings));
  EXPECT_EQ(bodyX(Settings), 0);
}

TEST_F(MenuShell, LosingFocusFreezesASlide) {
  open({Main});
  menu->QuitGame();
  // A whole second passes without focus and the quit panel still is not on; the slide has to
  // resume afterwards and not be dropped.
  engine().setFocused(false);
  runFor(1);
  EXPECT_FALSE(menu->isOn(Quit));
  engine().setFocused(true);
  runFor(1);
  EXPECT_TRUE(menu->isOn(Quit));
}

}  // namespace
}  // namespace cc
