// The pit lane between stops: where it lies, the distance display, and what it reports.

#include "garage/check_point.h"

#include "core/car/car_controller.h"
#include "core/game_mode.h"
#include "core/game_over_panel.h"
#include "core/game_play_handler.h"
#include "core/tags.h"
#include "platform/analytics/analytics.h"
#include "platform/ui/control.h"
#include "services/ads_manager.h"
#include "services/game_time.h"
#include "world/car_modifier.h"

namespace cc {
namespace {

constexpr float kStopRate = 10;

// Without a GameTime the clock reads 0, so the reported times come out of plain subtraction with
// no further test.
float playClock() { return GameTime::Instance ? GameTime::Instance->tim : 0; }

}  // namespace

void CheckPoint::Awake() {
  pitLaneClosed = false;
  // Skip() takes an active GaragePanel to mean that the garage is open, so it has to start hidden.
  GaragePanel->setActive(false);
  topBar->setActive(false);
  TimeSpent = playClock();
}

void CheckPoint::OnEnable() {
  insideCheckPoint = false;
  // The two counts grow during the drive, and reportEntry() sends them and sets them back to zero.
  listen(QJ_GameOverPanel::OnCrashed, &CheckPoint::countCrash);
  listen(QJ_GameOverPanel::OnRevive, &CheckPoint::countRevive);
}

// The next run may have no pit lane to open the road again.
void CheckPoint::OnDisable() {
  insideCheckPoint = false;
  pitLaneClosed = false;
}

void CheckPoint::Start() {
  currentCar = selectedCarIndex();
  // While the two are equal the car wears its own body. openGarage(), showCar() and
  // GarageExtBtnsStatus() test for just that.
  tryCurrentCar = currentCar;
}

void CheckPoint::Update() {
  if (stop) Time::setTimeScale(approach(Time::timeScale(), 0.f, kStopRate * Time::deltaTime()));
  const QJ_GamePlayHandler& run = *QJ_GamePlayHandler::Instance();
  // The player may not exist yet when the scene starts, so this asks again each frame until there
  // is one.
  if (!Player && run.player) takePlayer();
  // Fade() hides the display during a stop, and this brings it back once CheckPointFinish() has
  // cleared the flag.
  if (run.gameStarted && !insideCheckPoint) CheckPointUI->setActive(true);
}

void CheckPoint::LateUpdate() {
  if (!Player) return;
  // The stop's own position is the far end of the scale. With the last start at 0 and the stop at
  // 1000, a car at 250 fills a quarter.
  distanceSlider->maxValue = object()->localPosition().z;
  distanceSlider->setValue(Player->position().z);
  if (!wvb->enabled()) rollWheels();
}

void CheckPoint::takePlayer() {
  Player = QJ_GamePlayHandler::Instance()->player;
  wvb = Player->get<WVB_CarControllerV3>();
  carmodifier = Player->get<CarModifier>();
  cameraPoint = findWithTag(tags::kCameraPoint);
  // Read before a stop has moved the mount, because turnCamera() measures the bay view from here
  // and returns to it.
  mountHome = cameraPoint->parent()->localPosition();
  object()->setLocalPosition(kForward * (Player->position().z + float(CheckPointDistanc)));
  distanceSlider->minValue = Player->position().z;
}

void CheckPoint::moveOn() {
  // Counted from the old stop and not from the car, so the spacing stays even: a stop at 1000 with
  // a distance of 1000 goes to 2000. The near end of the display is the car's present position.
  object()->translate(kForward * float(CheckPointDistanc));
  distanceSlider->minValue = Player->position().z;
  distanceSlider->object()->setLocalPosition({kSliderPlaces[sliderNumber], 0});
  // The place is used before the number goes on, so successive stops take places 0, 1, 2 and then
  // 0 again.
  sliderNumber = (sliderNumber + 1) % int(kSliderPlaces.size());
}

void CheckPoint::reportEntry() {
  const int Adinfo = AdsManager::Instance() ? 1 : 0;
  QJ_GamePlayHandler::Instance()->adcounter += Adinfo;
  // The number goes up here, so this has to run before the garage title and the exit report, which
  // use the same one. The exchanges return the counts and zero them in one step.
  analytics::send("Checkpoint", {{"checkpointnumber", ++checkPointNumber},
                                 {"adinfo", Adinfo},
                                 {"internet", internetConnection},
                                 {"deaths", std::exchange(deaths, 0)},
                                 {"revives", std::exchange(revived, 0)},
                                 {"Time", playClock() - TimeSpent}});
  // Restarted after the report has used the old reading. An entry at 90 after one at 30 reports
  // 60, and the next one counts from 90.
  TimeSpent = TimeSpentOnPitLane = playClock();
}

void CheckPoint::reportExit() {
  analytics::send("CheckpointExit",
                  {{"checkpointnumber", checkPointNumber}, {"Time", playClock() - TimeSpentOnPitLane}});
}

void CheckPoint::OnPressGarageButon() {
  QJ_GamePlayHandler::Instance()->MainMenu();
  analytics::send("Congrats_GarageBtn_v1292");
}

}  // namespace cc
