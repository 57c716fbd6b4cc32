#pragma once

#include "platform/scene/event.h"
#include "platform/scene/statics.h"

namespace cc {

class Camera;
class Canvas;
class QJ_PlayerHandler;
class Text;
class WVB_CarControllerV3;

// The run's controller: spawns the car, opens the start gate, toggles the pause and leaves the scene.
class QJ_GamePlayHandler : public Component {
 public:
  enum class DayOrNight { Day, Night, Rainy, Snowy };
  enum class Mode { OneWay, TwoWay, TimeAttack, Bomb };

  static constexpr float kTrafficRaceStartX = 3.6f;
  static constexpr float kFarClipPlane = 250;

  // Empty outside a run.
  static Ref<QJ_GamePlayHandler> Instance();
  static inline Static<bool> dragRacing{false};
  static inline Static<bool> Endless{false};
  static inline Event<> OnPaused;
  static inline Event<> OnResumed;

  Prefab ballonPrefab;
  std::vector<Prefab> playerCars;  // these two by garage index
  std::vector<Prefab> DragplayerCars;
  Ref<Object> spawnLocation;
  Ref<Object> DragspawnLocation;
  Ref<Canvas> gameplayCanvas;
  DayOrNight dayOrNight = DayOrNight::Day;
  Ref<Object> NextLevelDes;  // the panel that announces the next level, with its three texts
  Ref<Text> levelLabel;
  Ref<Text> titleLabel;
  Ref<Text> descriptionLabel;
  bool waitsForStartButton = false;  // the gate ignores the start event of the scene's own start

  Mode mode = Mode::OneWay;
  Ref<Object> player;
  Ref<WVB_CarControllerV3> playerWVB_Controller;
  Ref<Camera> mainCamera;
  int selectedModeIndex = 0;
  float minimumSpeed = 20;
  bool gameStarted = false;  // the start gate has opened
  bool paused = false;
  bool isWon = false;
  bool tutorialGameStart = false;
  int adcounter = 0;  // rewarded ads started during this run
  int internetConnection = 0;

  // Wakes before the other components, which read its mode.
  int order() const override { return kEarly; }

  void SpawnCar();
  void Paused();
  void RestartGame();
  void MainMenu();
  void LoadCurrentScene();

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

  vec3 startVelocity() const;
  void OnSceneLoaded();
  void OnPlayerSpawned(Ref<QJ_PlayerHandler> spawned);
  void OnStartPressed();
  Routine StartGate();
  Routine DropBalloons();
  void dropBalloon();
  void announceNextLevel();
};

}  // namespace cc
