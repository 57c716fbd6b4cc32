/*
 * Carries a run from the loading of its scene to its restart or exit. Awake settles the mode flags
 * and the clock, then Start spawns the car, and the spawn event stores the car's controller with
 * its controls locked. The start event sets off StartGate, which unlocks them after a countdown;
 * until then FixedUpdate holds a rolling start at a steady speed. RestartGame reloads the scene,
 * but after a completed challenge it first moves the saved level on and announces the next
 * objective.
 */
#include "core/game_play_handler.h"

#include "core/audio_manager.h"
#include "core/car/car_controller.h"
#include "core/device_tier.h"
#include "core/game_mode.h"
#include "core/level_table.h"
#include "core/loading_script.h"
#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "core/scene_index.h"
#include "core/smooth_follow.h"
#include "core/start_panel.h"
#include "garage/check_point.h"
#include "modes/challenges.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/random.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "world/balloon.h"
#include "world/traffic_car.h"

namespace cc {
namespace {

constexpr float kRollingStartDivisor = 1.75f;
constexpr float kDragGateSeconds = 0.01f;
constexpr float kGateSeconds = 4;
constexpr float kObjectiveSeconds = 5;  // a level shows its objective for this much longer
constexpr float kBalloonSpeed = 50;
constexpr float kNextLevelSeconds = 3;

// Moves a saved level number on by one, within its list, and returns it.
int advance(const SavedKey<int>& number, int levels) {
  // Clamping to one below the last level keeps the result in 1 to levels. With 10 levels, 3
  // becomes 4, 10 stays 10 and -2 becomes 1.
  number.set(std::clamp(number.get(), 0, levels - 1) + 1);
  return number.get();
}

int advanceChallenge() {
  const int won = saved::CurrentLevel.get();
  // A number that is no level's leaves the saved choice alone, and the clamp at the end still
  // returns a valid level. Winning the last level offers that level again.
  if (won >= 1 && won <= kChallengeLevels) {
    const int next = std::min(won + 1, kChallengeLevels);
    saved::ChallengeNumber.set(next);
    // Awake turns these numbers into Mode, 0 for OneWay and 1 for TwoWay, so this must be saved
    // before the scene loads again.
    saved::SelectedModeIndex.set(isTwoWayChallenge(next) ? 1 : 0);
  }
  return std::clamp(saved::ChallengeNumber.get(), 1, kChallengeLevels);
}

}  // namespace

Ref<QJ_GamePlayHandler> QJ_GamePlayHandler::Instance() {
  static Ref<QJ_GamePlayHandler> found;
  // Searches again whenever the kept reference is empty, so the handler of a later scene is found
  // too.
  if (!found) found = findComponent<QJ_GamePlayHandler>();
  return found;
}

void QJ_GamePlayHandler::Awake() {
  CheckPoint::insideCheckPoint = false;
  mainCamera = Camera::main();
  analytics::send("GamePlay_Start");
  analytics::send("Internet", {{"internet", internetConnection}});

  dragRacing = isGameMode(GameMode::Drag);
  Endless = isGameMode(GameMode::Endless);
  QJ_TrafficCar::FireBoostOn = false;
  QJ_StartPanel::DoubleCoin = false;  // bought for one run only
  Time::setFixedStep(defaultPhysicsStep());
  // Called directly because the listener for loaded scenes is only added in OnEnable, which may be
  // too late for this scene's own load.
  OnSceneLoaded();

  selectedModeIndex = saved::SelectedModeIndex.get();
  // Any other saved number leaves the mode that the component already has.
  if (selectedModeIndex == 0 || selectedModeIndex == 1) mode = Mode(selectedModeIndex);
}

void QJ_GamePlayHandler::OnEnable() {
  listen(scenes::sceneLoaded, &QJ_GamePlayHandler::OnSceneLoaded);
  listen(QJ_PlayerHandler::OnPlayerSpawned, &QJ_GamePlayHandler::OnPlayerSpawned);
  listen(QJ_OptionsHandler::onPressGameStartButton, &QJ_GamePlayHandler::OnStartPressed);
}

void QJ_GamePlayHandler::Start() {
  // Music plays at half its saved level during a run, so 0.8 becomes 0.4.
  if (const auto music = AudioManager::Instance) music->audioSource->volume = saved::MusicVolume.get(1) * 0.5f;
  gameplayCanvas->setEnabled(true);
  SpawnCar();
  if (ballonPrefab) startRoutine(DropBalloons());
}

void QJ_GamePlayHandler::OnSceneLoaded() {
  Time::setTimeScale(1);
  AudioListener::setPaused(false);
}

void QJ_GamePlayHandler::SpawnCar() {
  const int car = selectedCarIndex();
  CheckPoint::tryCurrentCar = car;
  vec3 place = (dragRacing ? DragspawnLocation : spawnLocation)->position();
  if (isGameMode(GameMode::TrafficRace)) place.x += kTrafficRaceStartX;
  player = instantiate(at(dragRacing ? DragplayerCars : playerCars, car), place);

  const Ref<Rigidbody> body = player->get<Rigidbody>();
  // This assigns the constraints instead of adding to them, so any others on the car's body are
  // replaced.
  if (isGameMode(GameMode::Track)) body->constraints = freeze::kPositionZ;
  if (!dragRacing) body->velocity = startVelocity();
  if (dayOrNight == DayOrNight::Night || dayOrNight == DayOrNight::Rainy) {
    // The controller is the one stored by OnPlayerSpawned, so the spawn event has to arrive while
    // the car is being instantiated, before this line.
    playerWVB_Controller->lowBeamHeadLightsOn = true;
  }
  analytics::send("SelectedGamePlayCar", {{"CarNumber", car}});
}

// With the default minimumSpeed of 20 this is 20 / 1.75, or about 11.4, straight ahead.
vec3 QJ_GamePlayHandler::startVelocity() const { return kForward * (minimumSpeed / kRollingStartDivisor); }

// Until the gate opens the car rolls on at the speed that it was given, with nobody at its pedals. Left to coast it
// would lose a sixth of that in the countdown and the strongest cars would open the run by dropping into first gear.
void QJ_GamePlayHandler::FixedUpdate() {
  if (gameStarted || dragRacing || isGameMode(GameMode::Track) || !player) return;
  player->get<Rigidbody>()->velocity = startVelocity();
}

void QJ_GamePlayHandler::OnPlayerSpawned(Ref<QJ_PlayerHandler> spawned) {
  gameStarted = false;
  player = spawned->object();
  playerWVB_Controller = spawned->carController;
  // Stays locked until StartGate has finished its waits.
  playerWVB_Controller->canControl = false;
}

void QJ_GamePlayHandler::OnStartPressed() {
  // If the flag is set, the first start event only clears it, and the next one starts the
  // countdown.
  if (!std::exchange(waitsForStartButton, false)) startRoutine(StartGate());
}

Routine QJ_GamePlayHandler::StartGate() {
  co_await Seconds(dragRacing ? kDragGateSeconds : kGateSeconds);
  // The camera is released before the controls in a challenge: it goes at 4 seconds, while the
  // driver waits for the objective and gets control at 9.
  SmoothFollow::gameStart = true;
  if (isGameMode(GameMode::Challenge)) co_await Seconds(kObjectiveSeconds);
  gameStarted = true;
  playerWVB_Controller->canControl = true;
}

Routine QJ_GamePlayHandler::DropBalloons() {
  while (true) {
    co_await Seconds(2);
    // The first chance comes after 2 seconds and the others 12 seconds apart. A car that is too
    // slow, or under helicopter attack, at that moment waits for the next one.
    if (playerWVB_Controller->speed > kBalloonSpeed && !QJ_PlayerHandler::instance->HeliAttackBool) dropBalloon();
    co_await Seconds(10);
  }
}

void QJ_GamePlayHandler::dropBalloon() {
  const Ref<Object> balloon = instantiate(ballonPrefab);
  balloon->get<BalloonDestroyer>()->SetPlayerObj(player);
  const float speed = playerWVB_Controller->speed;
  // Below half the top speed the lead is five times the speed, from there on only one and a half.
  // With a maxspeed of 200, a speed of 80 puts the balloon 400 ahead and a speed of 120 puts it
  // 180 ahead.
  const float ahead = speed * (speed < playerWVB_Controller->maxspeed / 2 ? 5 : 1.5f);
  balloon->setPosition({Random::range(-5, 5), balloon->position().y + 2, player->position().z + ahead});
}

void QJ_GamePlayHandler::Paused() {
  paused = !paused;
  (paused ? OnPaused : OnResumed).raise();
}

void QJ_GamePlayHandler::RestartGame() {
  if (!isGameMode(GameMode::Challenge) || !Mode_Challenges::complete) {
    LoadingScript::reload();
  } else if (!NextLevelDes->activeSelf()) {  // a second press must not skip a level
    // The new level number is saved here, before the delay, so the scene that loads three seconds
    // later reads it.
    announceNextLevel();
    after(kNextLevelSeconds, [this] { LoadCurrentScene(); });
  }
}

void QJ_GamePlayHandler::announceNextLevel() {
  const auto announce = [this](int number, const Objective& level, const std::string& title) {
    NextLevelDes->setActive(true);
    levelLabel->text = fmt::format("Level {}", number);
    descriptionLabel->text = level.challengeObjective;
    titleLabel->text = title;
  };
  // The fuel flag is tested first and wins if both are set; with neither at 1, the level comes
  // from the ordinary challenges.
  if (saved::fuelScene.get() == 1) {
    const int number = advance(saved::fuelNumber, kFuelLevels);
    announce(number, fuelLevel(number), "");
  } else if (saved::crashScene.get() == 1) {
    const int number = advance(saved::crashNumber, kCrashLevels);
    announce(number, crashLevel(number), "");
  } else {
    const int number = advanceChallenge();
    announce(number, challengeLevel(number), challengeLevel(number).challengeName);
  }
}

void QJ_GamePlayHandler::LoadCurrentScene() { scenes::load(scenes::activeIndex()); }

void QJ_GamePlayHandler::MainMenu() { LoadingScript::load(sceneIndex::kMenu); }

}  // namespace cc
