#pragma once

#include <array>

#include "menu/panel.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/event.h"
#include "platform/scene/statics.h"

namespace cc {

class AudioSource;
class Slider;
class Text;

// The menu's shell: the panel table and its slides, the top bar, the button sounds and the back key. Each feature is a
// MenuFeature of its own, which the shell reaches only through its events.
class MainMenuScript : public Component {
 public:
  static inline Ref<MainMenuScript> ins;
  static inline Static<bool> buyCarNotify{false};
  static inline Static<bool> dailyGoalsNotify{false};

  // Local x of a panel's body: on screen, and off it for dialogs and for whole screens.
  static constexpr int panelDestAxis = 0;
  static constexpr int panelLeftAxis = -1400;
  static constexpr int panelRightAxis = 1400;
  static constexpr int screenPanelLeftAxis = -1800;
  static constexpr int screenPanelRightAxis = 1800;
  static constexpr float animWaitTime = 0.25f;
  // A button sound drops any other asked for this soon after it, here and in the pit lane's garage.
  static constexpr float kSoundLockSeconds = 0.2f;

  static constexpr int kGarageCamera = 0;
  static constexpr int kMenuCamera = 1;

  Event<> started;             // the first values are saved and the main panel is up
  Event<> garageShown;         // the room and the car stand were switched on
  Event<> returnedToMain;      // also once while the menu starts
  Event<> garageEntered;       // the garage panel is on its way in
  Event<> garageLeft;          // for the main panel, by the back key
  Event<> modesOpening;        // the mode panel is on its way in
  Event<> luckyDrawLeft;       // by the back key
  Event<bool> storeRequested;  // true from a button that names the store

  std::array<Ref<Object>, kPanelCount> menuPanels;  // the first child of each is the body that slides
  std::array<Ref<Object>, 2> cameras;
  Ref<Object> carInstantiatePoint;
  Ref<Object> garage;
  Ref<Object> panelOpeningEffect;
  Ref<Object> slideBlocker;  // stops touches while panels move

  Ref<Object> topBarBackBtn;
  Ref<Object> topBarSettingsBtn;
  Ref<Text> profileNameTxt;
  Ref<Text> goldCoinsTxt;
  Ref<Text> silverCoinsTxt;
  Ref<Object> goldCoinsFlash;  // flickers once when the gold changes
  Ref<Text> goldChangeTxt;     // the change, which floats off by itself whenever its object is switched on
  Ref<Text> playerLevelTxt;
  Ref<Slider> playerXPSlider;

  Ref<AudioSource> buttonSounds;
  std::vector<AudioClip> btnSounds;

  bool garageCarAdded = false;      // every car model exists; no button sound plays before
  bool isEnviormentGarage = false;  // the garage was opened to pick the car for a run

  // A panel that was never set counts as off, and its slides do nothing.
  void setPanel(Panel which, Ref<Object> object) { menuPanels[size_t(which)] = object; }
  Ref<Object> panel(Panel which) const { return menuPanels[size_t(which)]; }
  bool isOn(Panel which) const;
  bool isAnyOn(std::initializer_list<Panel> panels) const;
  bool isSliding() const { return !slides_.empty(); }
  // At once, ending any slide of that panel.
  void switchPanel(Panel which, bool on);
  void slideIn(Panel which, int from) { GenericAnimPlayFunc(panel(which), from, panelDestAxis, true); }
  void slideOut(Panel which, int to) { GenericAnimPlayFunc(panel(which), panelDestAxis, to, false); }
  // Opens (`funcType` true) or closes any object whose first child is its body.
  void GenericAnimPlayFunc(Ref<Object> obj, int startPoint, int endPoint, bool funcType);
  void ClosePanel(Panel which);

  void GoToMainMenu(Panel activePanel);
  void GoToModesPanel(Panel activePanel);
  void GoToGaragePanel();
  void GoToStore(bool storeButton) { storeRequested.raise(storeButton); }
  void CloseStorePanel();
  void GoToOutofResources() { slideIn(Panel::NotEnoughCoins, panelLeftAxis); }
  void QuitGame();
  void CloseQuitPanel() { slideOut(Panel::Quit, panelRightAxis); }
  // The back key. A press during a slide waits for its end.
  void GoBack() { backPressed_ = true; }

  // The 3D room behind the panels.
  void OpenGarage();
  void CloseGarage();
  void useCamera(int index);

  void TurnOnBackBtn() { showBackButton(true); }
  void TurnOnSettingsBtn() { showBackButton(false); }
  void ResetUIInfo();

  void PlayBtnSound(MenuSound sound);
  // Only on the bare main panel.
  void PlayStampSound(MenuSound sound);

  void ShowPanelOpeningEffect();
  static void ScaleX_PanelAnim(Ref<Object> obj, float finalScale, float initialScale, float animTime);
  static void DeScaleX_UIAnim(Ref<Object> obj, float finalScale, float initialScale);
  static void ScalingPanelAnim(Ref<Object> obj, vec3 finalScale, vec3 initialScale);
  Routine WaitForCardDescaling(Ref<Object> obj, float maxSize);

 private:
  struct Slide {
    Ref<Object> panel;
    RoutineId routine;
  };

  void Awake() override { ins = this; }
  void Update() override;
  void OnApplicationFocus(bool focused) override { Time::setTimeScale(focused ? 1 : 0); }

  Routine runSlide(Ref<Object> obj, int startPoint, int endPoint, bool opening);
  void endSlide(Ref<Object> obj);
  void changeScreen(Panel from, Panel to);
  void showBackButton(bool back);
  void showGold(int gold);

  void handleBackKey();
  void leaveStoreOrList();
  void closeTopPanel();
  void leaveModes();
  void leaveLuckyDraw();
  void leaveGarage();

  std::vector<Slide> slides_;
  bool backPressed_ = false;
  bool isGoingBack = false;  // from the first back key on, screens change from left to right
  bool isComingFromStart = true;
  bool panelSoundPlaying = false;
  int shownGold_ = 0;
};

// One feature of the menu, on the shell's object.
class MenuFeature : public Component {
 public:
  Ref<MainMenuScript> menu;
};

}  // namespace cc
