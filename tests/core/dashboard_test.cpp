/*
 * Checks that the dials and NOS effects on screen agree with the state of the player's car. Each
 * test starts a run, drives at a set speed, and recomputes from the controller's values what the
 * gauge should show.
 */
#include "core/car/car_controller.h"
#include "core/dashboard_inputs.h"
#include "core/mobile_buttons.h"
#include "core/ui_controller.h"
#include "garage/check_point.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/bare_run.h"

namespace cc {
namespace {

using Dashboard = BareRun;

TEST_F(Dashboard, TheNosGaugeAndItsEffectsShowOnlyWhatCanBurn) {
  struct Case {
    float nos, kmh;
    bool inPit, shows;
  };
  // One case passes every condition, and each of the others breaks just one: too little NOS, too
  // little speed, or being in the pit.
  for (const Case& test : {Case{50, 100, false, true}, Case{4.9f, 100, false, false}, Case{50, 34, false, false},
                           Case{50, 100, true, false}}) {
    SCOPED_TRACE(testing::Message() << test.nos << " NOS at " << test.kmh << (test.inPit ? " in the pit" : ""));
    start();
    WVB_MobileButtons& buttons = *scene.buttons;
    if (test.inPit) CheckPoint::checkpointstart.raise();
    car().NoS = test.nos;
    buttons.NOSButton->OnPress(true);
    drive(test.kmh, 0.5f);
    EXPECT_EQ(buttons.NOS_Effect1->activeSelf(), test.shows);
    // A tank below kEmptyNos reads as empty, which puts the needle at 180 degrees; half full would
    // be 90.
    const float fill = car().NoS < WVB_CarControllerV3::kEmptyNos ? 0 : car().NoS / car().TotalNoS;
    EXPECT_NEAR(buttons.nosFillBar->fillAmount(), fill, 0.01);
    EXPECT_NEAR(buttons.nosneedle->localEulerAngles().z, 180 - 180 * fill, 0.5);
    if (test.inPit) CheckPoint::checkpointend.raise();
  }
}

TEST_F(Dashboard, TheTachometerReadsTheEngineAndTheGear) {
  start();
  drive(100, 1);
  const WVB_DashboardInputs1& tachometer = *scene.tachometer->get<WVB_DashboardInputs1>();
  const float revs = car().engineRPM / WVB_DashboardInputs1::kFullScaleRpm;
  EXPECT_GT(revs, 0.3);
  // Half of full scale would put the needle at -111 degrees and the filler at 0.498.
  EXPECT_NEAR(deltaAngle(0, tachometer.RPMNeedle->localEulerAngles().z), -revs * 222, 0.5);
  EXPECT_NEAR(tachometer.RpmFiller->fillAmount(), revs * 0.616f + 0.19f, 0.005);
  // Gears count from 0 inside the controller and from 1 on the dial.
  EXPECT_EQ(tachometer.CurrentGearTex->text, std::to_string(car().currentGear + 1));
}

}  // namespace
}  // namespace cc
