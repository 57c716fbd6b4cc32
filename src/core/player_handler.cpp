/*
 * Carries the player's car through a run: it ties the car to the crash, race and checkpoint events
 * and measures travel, score, streaks and combo. Awake fetches the controller and the body that
 * the later methods rely on, and OnEnable subscribes the event handlers. Update copies the
 * controller's speed first, then stops early during a crash, after the run's end or before its
 * start. The handlers mostly set flags that later frames read, so a race or a checkpoint takes
 * effect through shared state. Delayed methods are called by name and must be registered in the
 * constructor.
 */
#include "core/player_handler.h"

#include "core/car/car_controller.h"
#include "core/dashboard_display.h"
#include "core/game_mode.h"
#include "core/game_over_panel.h"
#include "core/game_play_handler.h"
#include "core/options_handler.h"
#include "core/tags.h"
#include "core/vantor_properties.h"
#include "garage/check_point.h"
#include "modes/ai_handler.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "world/road_pooling.h"

namespace cc {
namespace {

constexpr float kScorePerSpeedSecond = 0.1f;
constexpr float kComboSeconds = 3;
constexpr float kStallSpeed = 5;
constexpr float kOffRoad = 10;
constexpr float kShakeStep = 0.025f;

// Whether a triangle wave of that many half periods a second is in its upper half.
bool flickerIsHigh(double rate) { return pingPong(float(std::fmod(Time::time() * rate, 2.0)), 1) > 0.5f; }

// A break clears the current streak but not the total: 3 seconds, a break and 2 more leave current
// at 2 and total at 5.
void countStreak(bool lasts, float& current, float& total) {
  current = lasts ? current + Time::deltaTime() : 0;
  if (lasts) total += Time::deltaTime();
}

}  // namespace

// invoke and cancelInvoke find a method by these strings, so a renamed one must be changed here
// and at its callers together.
QJ_PlayerHandler::QJ_PlayerHandler() {
  registerCall("delayfail", &QJ_PlayerHandler::delayfail);
  registerCall("OffShake", &QJ_PlayerHandler::OffShake);
  registerCall("ReSpawn", &QJ_PlayerHandler::ReSpawn);
  registerCall("SetTimeScale", &QJ_PlayerHandler::SetTimeScale);
  registerCall("AutoFireBoostOff", &QJ_PlayerHandler::AutoFireBoostOff);
  registerCall("AutoGhostOff", &QJ_PlayerHandler::AutoGhostOff);
  registerCall("AutoShieldOff", &QJ_PlayerHandler::AutoShieldOff);
  registerCall("AutoMagnetOff", &QJ_PlayerHandler::AutoMagnetOff);
}

bool QJ_PlayerHandler::gameStarted() const { return QJ_GamePlayHandler::Instance()->gameStarted; }

void QJ_PlayerHandler::Awake() {
  instance = this;
  dragrace = isGameMode(GameMode::Drag);
  // Without a dashboard display the component switches itself off, with carController and rigid
  // still unset.
  if (!findComponent<WVB_UIDashboardDisplay>()) return setEnabled(false);

  carController = object()->getInParent<WVB_CarControllerV3>();
  rigid = object()->getInParent<Rigidbody>();
  onEndlessRoad = bool(findComponent<QJ_RoadPooling>());
  collisionOccured = false;
  isRevive = false;
  GoldenNOS = false;
}

void QJ_PlayerHandler::OnEnable() {
  listen(QJ_GameOverPanel::OnCrashed, &QJ_PlayerHandler::OnCrashed);
  listen(QJ_GameOverPanel::OnRevive, &QJ_PlayerHandler::OnRevive);
  listen(QJ_GameOverPanel::OnCancelRevive, &QJ_PlayerHandler::OnCancelRevive);
  listen(QJ_OptionsHandler::OnRaceAccept, &QJ_PlayerHandler::OnRaceAccept);
  listen(QJ_OptionsHandler::OnRaceStart, &QJ_PlayerHandler::OnRaceStart);
  listen(QJ_OptionsHandler::OnRaceDecline, &QJ_PlayerHandler::OnRaceDecline);
  listen(QJ_OptionsHandler::OnRaceEnd, &QJ_PlayerHandler::OnRaceEnd);
  listen(CheckPoint::checkpointstart, &QJ_PlayerHandler::chkpointEntered);
  listen(CheckPoint::checkpointend, &QJ_PlayerHandler::chkpointExt);

  OnPlayerSpawned.raise(this);
  if (!carController->engineRunning) carController->StartEngine();
}

void QJ_PlayerHandler::Start() {
  if (isGameMode(GameMode::Challenge)) nearMissRadius = 2.5f;
  target = findWithTag(tags::kCameraPoint);
  // Gives countTravel a starting point, so the first measured frame does not include the way to
  // the spawn position.
  previousPosition = object()->precisePosition();
}

void QJ_PlayerHandler::Update() {
  speed = carController->speed;
  if (Checkpoint) rigid->velocity = rigid->angularVelocity = vec3(0);
  // Stands above the isRevive check, so the booster's time runs on during a crash.
  if (FireBoostOn) fireBoosterTime -= Time::deltaTime();
  if (isRevive) return;
  if (gameOver || !gameStarted()) {
    // Follows the car while nothing is counted, so movement before the start is not added in one
    // lump later.
    previousPosition = object()->precisePosition();
    return;
  }

  // A rate of 50 half periods makes 25 flashes a second; the meshes are hidden during the upper
  // half of each.
  if (isBlink) showMeshes(!flickerIsHigh(50));
  if (shake) stepShake();
  countTravel();
  comboTime += Time::deltaTime();
  // countNearMiss sets comboTime back to 0, so the combo lasts three seconds from the latest near
  // miss.
  if (comboTime >= kComboSeconds) combo = 0;
  keepMoving();
  if (!dragrace) smokeParticle->setActive(livesCount <= kLowLives);
}

void QJ_PlayerHandler::countTravel() {
  const dvec3 position = object()->precisePosition();
  const double metres = glm::distance(position, std::exchange(previousPosition, position));
  // Far down the road a float no longer takes up a slow frame's travel.
  travelledMetres += metres;
  // Kilometres, from the total kept in metres: 1500 gives 1.5.
  distance = float(travelledMetres / 1000);
  GoalDistance += float(metres);

  const QJ_VantorProperties& rules = QJ_VantorProperties::Instance();
  // Scales with frame time, so the frame rate does not matter: a speed of 100 held for one second
  // earns 10 points.
  if (speed >= rules._minimumSpeedForGainScore) score += speed * Time::deltaTime() * kScorePerSpeedSecond;
  countStreak(speed >= rules._minimumSpeedForHighSpeed, highSpeedCurrent, highSpeedTotal);
  // The left half of a two-way road, centre line included. Half the high-speed minimum is enough
  // here: with a minimum of 100, the streak counts from 50.
  const bool wrongWay = position.x <= 0 && QJ_GamePlayHandler::Instance()->mode == QJ_GamePlayHandler::Mode::TwoWay;
  countStreak(wrongWay && speed >= rules._minimumSpeedForHighSpeed / 2.f, opposideDirectionCurrent,
              opposideDirectionTotal);
}

void QJ_PlayerHandler::keepMoving() {
  // A kinematic body, a drag race or a road that is not endless may rightly have the car standing
  // still.
  if (!onEndlessRoad || rigid->isKinematic || dragrace) return;
  const vec3 position = object()->position();
  if (speed < kStallSpeed || std::abs(position.x) > kOffRoad || std::abs(position.y) > kOffRoad) pushOff();
}

// Replaces the velocity outright, sideways and falling motion included, but leaves the position as
// it is.
void QJ_PlayerHandler::pushOff() {
  rigid->angularVelocity = vec3(0);
  rigid->velocity = {0, 0, 10};
}

void QJ_PlayerHandler::showMeshes(bool shown) {
  if (shown) {
    // Brings back only what this method hid, so meshes switched off for other reasons stay off.
    // The exchange empties the list, which makes a second call harmless, and a mesh destroyed
    // meanwhile is skipped.
    for (const Ref<MeshRenderer>& mesh : std::exchange(hiddenMeshes, {})) {
      if (mesh) mesh->setEnabled(true);
    }
    return;
  }
  for (const Ref<MeshRenderer>& mesh : object()->getAllInChildren<MeshRenderer>()) {
    // Also keeps a mesh from being listed twice when the blink hides the car on several frames
    // running.
    if (!mesh->enabled()) continue;
    mesh->setEnabled(false);
    hiddenMeshes.push_back(mesh);
  }
}

void QJ_PlayerHandler::startShake(float seconds) {
  shake = true;
  invoke("OffShake", seconds);
}

void QJ_PlayerHandler::stepShake() {
  // Shrinks with the time scale, so the camera point holds still while time stands still.
  const float step = kShakeStep * Time::timeScale();
  target->setLocalPosition(target->localPosition() + kUp * (flickerIsHigh(100 * Time::timeScale()) ? step : -step));
}

void QJ_PlayerHandler::OffShake() {
  shake = false;
  // The steps up and down need not cancel out, so the point is put back to its parent's origin,
  // where it has to rest.
  target->setLocalPosition(vec3(0));
}

void QJ_PlayerHandler::OnRaceAccept() { raceAccept = true; }

void QJ_PlayerHandler::OnRaceStart(Ref<Object> racer) {
  if (!racer) return;
  raceStart = true;
  ai = racer;
  carController->NoS = QJ_AIHandler::kRaceNos;
}

void QJ_PlayerHandler::OnRaceDecline(Ref<Object> racer) {
  if (racer != ai) return;
  raceAccept = false;
  ai = {};
}

// Both flags fall together, because an accepted race that has not started is what makes LateUpdate
// brake the car.
void QJ_PlayerHandler::OnRaceEnd() { raceStart = raceAccept = false; }

void QJ_PlayerHandler::chkpointEntered() {
  if (FireBoostOn) {
    // The boost ends now, so its pending call must not come again later, perhaps during another
    // boost.
    cancelInvoke("AutoFireBoostOff");
    AutoFireBoostOff();
  }
  setDriving(false);
  carController->setEnabled(false);
  carController->speed = 0;  // or the parked car would go on scoring at the speed it came in with
  Checkpoint = true;
  rigid->constraints = freeze::kAll;
}

void QJ_PlayerHandler::chkpointExt() {
  carController->setEnabled(true);
  setDriving(true);
  // Yaw stays frozen in normal driving; OnRevive restores the same constraint.
  rigid->constraints = freeze::kRotationY;
  Checkpoint = false;
}

void QJ_PlayerHandler::setDriving(bool driving) { carController->canControl = carController->engineRunning = driving; }

}  // namespace cc
