// A pit stop from the arch to the road again.

#include "core/car/car_controller.h"
#include "core/game_play_handler.h"
#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/tags.h"
#include "garage/car_save_keys.h"
#include "garage/check_point.h"
#include "garage/pit_garage.h"
#include "modes/helicopter.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/text.h"
#include "world/car_modifier.h"

namespace cc {
namespace {

// With the entrance at z 500 the car parks at 537 and heads for 557 on the way out.
constexpr float kBoxZ = 37;  // these two from the entrance
constexpr float kWayOutZ = 57;
constexpr float kDriveInSeconds = 6;
constexpr float kDriveOutSeconds = 3.5f;
constexpr float kGateDelay = 0.5f;
constexpr float kCameraSeconds = 1;
constexpr float kExitFadeDelay = 2.5f;
constexpr float kExitFadeSeconds = 1.25f;
const vec3 kParkedCameraPoint{0, -0.1f, 0.25f};
constexpr float kParkedCameraYaw = 16;

}  // namespace

void CheckPoint::OnTriggerEnter(Ref<Collider> other) {
  // A car that crashes on the line is revived before it, and comes again.
  if (other->object()->root()->tag() != tags::kPlayer || QJ_PlayerHandler::isRevive) return;
  if (QJ_PlayerHandler::instance->runEnded()) return;
  checkPointEnter->play();
  // More than one collider of the car can cross the arch. The sound plays for them too, but the
  // flag lets just the first start a stop, and it stays set until CheckPointFinish().
  if (insideCheckPoint) return;
  insideCheckPoint = true;
  stop = true;
  for (const Ref<ParticleSystem>& confetti : confettis) confetti->play();
  startRoutine(Fade());
}

// The first waits are in real seconds because game time is easing to a halt, and a wait in game
// time would stretch with it. Once the scale is back at 1, game seconds serve again.
Routine CheckPoint::Fade() {
  if (const Ref<HeliScript> heli = HeliScript::instance; heli && !heli->grounded) heli->SendHeliBack();
  QJ_OptionsHandler::instance->leaveHoodView();
  co_await RealSeconds(1);
  fadeTo(1);
  co_await RealSeconds(1);
  // The driving buttons have worked until now: the game may be paused, or back in the bonnet view.
  while (QJ_GamePlayHandler::Instance()->paused) co_await NextFrame();
  QJ_OptionsHandler::instance->leaveHoodView();

  reportEntry();
  CheckPointUI->setActive(false);
  checkpointstart.raise();
  // Cleared before the scale is set, or Update() would go on pulling time towards zero and the
  // drive in would stall.
  stop = false;
  Time::setTimeScale(1);
  co_await Seconds(1);
  fadeTo(0);
  driveIn();
  co_await Seconds(kGateDelay);
  Enterance->restart();
}

void CheckPoint::driveIn() {
  const vec3 entrance = StartPoint->position();
  Player->setPosition({entrance.x, Player->position().y, entrance.z});
  Player->setRotation(kNoRotation);
  // The rest of the stop hangs on this tween: after 6 seconds of driving the camera turns for 1
  // second, and then the garage opens.
  tween::move(Player, tween::kZ, entrance.z + kBoxZ, kDriveInSeconds).onComplete(this, [this] {
    turnCamera(true, [this] { openGarage(); });
  });
}

void CheckPoint::openGarage() {
  // showCar() overwrites the controller's top speed with that of a car on trial. The reading is
  // the selected car's own just while it wears its own body, so otherwise the earlier one is kept.
  if (tryCurrentCar == currentCar) ownTopSpeed = wvb->maxspeed;
  titleTxt->text = fmt::format("PIT STOP {}", checkPointNumber);
  GaragePanel->setActive(true);
  topBar->setActive(true);
  garage->open(carmodifier);
  // Comes after open(), since for a car on trial it closes the garage's windows again and hides
  // the modification panel.
  GarageExtBtnsStatus();
}

void CheckPoint::turnCamera(bool toBay, std::function<void()> done) {
  // The share scales the offsets: 1 gives the bay view, and 0 leaves mountHome and zero angles.
  // The four tweens last equally long, so the end of the last one stands for them all.
  const float share = toBay ? 1 : 0;
  const Ref<Object> mount = cameraPoint->parent();
  tween::moveLocal(mount, mountHome + bayViewOffset * share, kCameraSeconds).ease(Ease::InOutSine);
  tween::rotateLocal(mount, kUp * bayViewYaw * share, kCameraSeconds);
  tween::moveLocal(cameraPoint, kParkedCameraPoint * share, kCameraSeconds);
  tween::rotateLocal(cameraPoint, kUp * kParkedCameraYaw * share, kCameraSeconds).onComplete(this, std::move(done));
}

void CheckPoint::Skip() {
  // The panel is hidden further down, so a second press during the way out does nothing.
  if (!GaragePanel->activeSelf()) return;
  turnCamera(false, [this] {
    tween::move(Player, tween::kZ, StartPoint->position().z + kWayOutZ, kDriveOutSeconds).ease(Ease::Linear);
    Exit->restart();
  });
  garage->closeWindows();
  garage->ResetGarageCarSettings();
  GaragePanel->setActive(false);
  topBar->setActive(false);
  // Runs beside the camera turn and the drive out. The screen starts to darken at 2.5 seconds and
  // the routine goes on at 3.75, while the drive starts at 1 and would last until 4.5.
  startRoutine(CheckPointFinish());
  CarSaveKeys(tryCurrentCar).tries().add(-1);
  reportExit();
}

Routine CheckPoint::CheckPointFinish() {
  co_await Seconds(kExitFadeDelay);
  fadeTo(1);
  co_await Seconds(kExitFadeSeconds);

  // The drive out is still running, about 2.75 of its 3.5 seconds done, and would go on setting
  // the car's z after it is back on the road.
  tween::killAll(Player);
  moveOn();
  pitLaneClosed = false;
  insideCheckPoint = false;
  // Takes the car back to the middle of the road: an x of 3 is moved by -3.
  Player->translate(-kRight * Player->position().x);
  Player->setRotation(kNoRotation);
  checkpointend.raise();
  SettingForNewCarTries();
  fadeTo(0);
  // The same gates serve the next stop, so the exit has to be shut again while the set moves on.
  Exit->object()->setLocalRotation(kNoRotation);
  for (const Ref<ParticleSystem>& confetti : confettis) confetti->stop();
}

void CheckPoint::fadeTo(float opacity) {
  ScreenFader->endValue = opacity;
  ScreenFader->restart();
}

// The car's own controller, which turns them on the road, is off.
void CheckPoint::rollWheels() {
  const CarLooks& looks = at(carmodifier->playerCarsTemp, tryCurrentCar)->looks;
  // The angle comes from the distance to the entrance and is not summed up frame by frame, so it
  // can't drift. At 37 metres a wheel of radius 0.35 has turned 105.7 radians, or about 6057
  // degrees.
  const float roll = glm::degrees((Player->position().z - StartPoint->position().z) / looks.wheelRadius);
  for (const CarLooks::Wheel& wheel : looks.wheels) wheel.spinner->setLocalEulerAngles({roll, 0, 0});
}

}  // namespace cc
