/*
 * Works through the garage from a fresh save, checking what is shown, what is charged and what is
 * saved. Tests reach it mostly through enterWith, which dismisses the welcome and the calendar and
 * sets the wallet, and then tap controls in order. Results are read from three places: the car on
 * display, the saved keys, and in the first test the race car itself. Prices, paints and car data
 * come from the game's own tables, so most expectations follow them.
 */
#include "core/global_control.h"
#include "core/saved_keys.h"
#include "garage/camera_rotate.h"
#include "garage/car_modifier_main_menu.h"
#include "garage/car_save_keys.h"
#include "garage/item_pricing_ui.h"
#include "garage/price_table.h"
#include "support/journey.h"
#include "world/car_modifier.h"

namespace cc {
namespace {

class GarageJourney : public Journey {
 protected:
  // Waits for each control before tapping it, so a list may name controls that appear only after
  // an earlier tap.
  void tap(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) run(fmt::format("until visible {0}; tap {0}", control));
  }

  // Needs a save that still shows the welcome. The wallet is set before the garage opens, so the
  // garage starts with exactly this amount.
  void enterWith(int gold) {
    tap({"welcome.save"});
    leaveCalendar();
    saved::Currency.set(gold);
    tap({"main.garage"});
    run("until visible garage.select");
  }

  // The calendar may or may not come up, so this waits a fixed time and looks, where waiting for
  // it to be visible could fail.
  void leaveCalendar() {
    run("wait 2");
    if (canTap("calendar.claim")) run("key back");
  }

  // Looked up afresh on each call, so no reference is kept across a scene load or a relaunch.
  static Ref<CarModifierMainMenu> shownCar() { return findComponent<CarModifierMainMenu>(); }
  static Ref<CameraRotate> orbit() { return findComponent<CameraRotate>(); }
};

TEST_F(GarageJourney, APaintAndAnUpgradeReachTheRaceCarAndOutliveARelaunch) {
  // Paint 2 and car 1 match the taps below: "paint.2", and a single "garage.next" from car 0.
  const Color gold = carTable().paints[2];
  const CarSpec& car = carTable().cars[1];
  tap({"welcome.save"});
  leaveCalendar();
  const int wallet = saved::Currency.get();
  tap({"main.play", "mode.endless", "mode.continue", "garage.next", "garage.customise", "garage.paint", "paint.2",
       "tag.buy"});
  EXPECT_TRUE(shows(std::to_string(wallet - priceTable().carPaintPrice)));
  EXPECT_FALSE(canTap("tag.buy"));

  tap({"garage.upgrades", "upgrade.gear"});
  run("wait 1");
  EXPECT_TRUE(shows("NOT ENOUGH COINS"));
  // Exactly the price of the first gear upgrade, so buying it leaves the 0 that is checked after
  // the relaunch.
  saved::Currency.set(priceTable().upgrades[track::kGear][0]);
  run("key back; wait 1");
  tap({"upgrade.gear", "garage.select"});
  run("until visible run.left");
  // Run before and after the relaunch, so the same paint and the top speed of one gear upgrade
  // must come back from the save.
  const auto expectOnRaceCar = [&] {
    const Ref<CarModifier> raceCar = findWithTag("Player")->getInChildren<CarModifier>();
    EXPECT_EQ(raceCar->carName, car.name);
    EXPECT_EQ(paintOf(raceCar->looks()), gold);
    EXPECT_EQ(state()["player"]["maxSpeed"], car.topSpeed[1]);
  };
  expectOnRaceCar();

  relaunch();
  run("until scene 1; wait 7");
  EXPECT_EQ(paintOf(shownCar()->looks), gold);
  EXPECT_EQ(saved::Currency.get(), 0);
  EXPECT_EQ(CarSaveKeys(1).rank().get(), car.defaultRank + car.level2Ranks[track::kGear]);
  EXPECT_TRUE(sent(car.name + "_unlocked_v1292").empty());
  run("load 3; until visible run.left");
  expectOnRaceCar();
}

TEST_F(GarageJourney, EveryCarGetsItsFirstValuesAndADamagedSaveIsMended) {
  // The bad values go in before the garage opens. The loop expects the table's defaults for every
  // car, so a paint of 40 or rims of -3 must be replaced, not kept.
  run("set int SELECTEDCAR 99; set int car0paint 40; set int PipitRims -3; set int PipitAcc 9; set int Car0NeonLight "
      "7");
  enterWith(0);
  for (int index = 0; const CarSpec& car : carTable().cars) {
    SCOPED_TRACE(car.name);
    const CarSaveKeys keys(index++);
    EXPECT_EQ(keys.owned().get(), 1);
    EXPECT_EQ(keys.level(track::kBrakes).get(), 1);
    // The -1 is what a missing key would give, which keeps it apart from a saved default of 0.
    EXPECT_EQ(keys.paint().get(-1), car.defaultPaint);
    EXPECT_EQ(keys.colorG().get(-1), carTable().paints[car.defaultPaint].g);
    EXPECT_EQ(keys.rims().get(), car.defaultRims);
    EXPECT_EQ(keys.decal().get(-1), car.defaultDecal);
    EXPECT_EQ(keys.neon().get(-1), car.defaultNeon);
    EXPECT_EQ(keys.tintOwned(car.defaultTint).get(), 1);
    EXPECT_EQ(keys.rank().get(), car.defaultRank);
    EXPECT_TRUE(keys.backSuspension().exists());
    EXPECT_FALSE(keys.frontCamber().exists() || keys.neonOwned(1).exists());
    EXPECT_EQ(sent(car.name + "_unlocked_v1292").size(), 1u);
  }
}

TEST_F(GarageJourney, BrowsingStopsAtTheEndsAndOnlySelectingChangesTheCar) {
  enterWith(0);
  EXPECT_FALSE(canTap("garage.previous"));
  tap({"garage.car.9", "garage.next"});
  EXPECT_FALSE(canTap("garage.next"));
  EXPECT_TRUE(shows("ZENITH X"));
  run("key back; until visible main.garage");
  // Browsing went as far as the last car, yet leaving with the back key puts car 0 on show again.
  EXPECT_EQ(shownCar()->carIndex, 0);

  tap({"main.garage", "garage.next", "garage.select"});
  run("until visible mode.endless");
  EXPECT_EQ(saved::SELECTEDCAR.get(), 1);

  // The request opens the garage directly at car 4 when the scene loads, and is cleared once used.
  QJ_GlobalControl::Instance()->isUpgradeCar = true;
  QJ_GlobalControl::Instance()->carUpgradeNo = 4;
  run("load 1; until visible garage.upgrades");
  EXPECT_EQ(shownCar()->carIndex, 4);
  EXPECT_FALSE(QJ_GlobalControl::Instance()->isUpgradeCar);
}

TEST_F(GarageJourney, EveryLookOfTheLastCarIsBoughtOnceHoweverFastThePresses) {
  constexpr int kWallet = 20000, kCar = kGarageCars - 1;
  enterWith(kWallet);
  // The second tap on apply must not charge for the decal again.
  tap({"garage.car.10", "garage.customise", "garage.decals", "decal.3", "decal.apply", "decal.apply"});
  for (const std::string look : {"paint", "rims", "neon", "tint"}) {
    tap({"garage." + look, look + ".3"});
    run("until visible tag.buy");
    const Ref<ItemPricingUI> tag = findComponent<ItemPricingUI>();
    // Three calls with no frame run between them, closer together than taps could be. The total
    // below counts each price once, so only one call may pay.
    for (int press = 0; press < 3; ++press) tag->BuyCurrentItem();
  }
  for (const Look look : kLooks) EXPECT_EQ(savedItem(kCar, look), 3);
  const PriceTable& prices = priceTable();
  EXPECT_EQ(kWallet - saved::Currency.get(), prices.carDecalsPrice + prices.carPaintPrice + prices.carRimsPrice +
                                                 carTable().neonPrices[3] + carTable().tintPrices[3]);
}

TEST_F(GarageJourney, APreviewEndsWithItsWindowAndAVoucherBuysAtATap) {
  // With an empty wallet, paint.0 can only be previewed. Tapping garage.paint again closes the
  // window and must bring the factory colour back.
  enterWith(0);
  const Color factory = paintOf(shownCar()->looks);
  tap({"garage.customise", "garage.paint", "paint.0"});
  run("wait 0.5");
  EXPECT_NE(paintOf(shownCar()->looks), factory);
  tap({"garage.paint"});
  run("wait 1");
  EXPECT_EQ(paintOf(shownCar()->looks), factory);
  EXPECT_FALSE(canTap("paint.0") || canTap("tag.buy"));

  saved::WF_FreePaint.set(1);
  tap({"garage.paint", "paint.1"});
  EXPECT_TRUE(shows("FREE PAINT: A VOUCHER PAID FOR IT"));
  // The one voucher went on paint.1, so this tap is only a preview and the saved paint stays 1.
  tap({"paint.2"});
  EXPECT_EQ(CarSaveKeys(0).paint().get(), 1);
  run("wait 3");
  EXPECT_FALSE(shows("FREE PAINT: A VOUCHER PAID FOR IT")) << "the note goes by itself";
  run("until visible tag.buy");
  // Paint 1 is owned by now, so picking it takes the price tag away.
  tap({"paint.1"});
  run("wait 0.1");
  EXPECT_FALSE(canTap("tag.buy"));
}

TEST_F(GarageJourney, TheSavedStanceIsTheOneThatWasPreviewed) {
  enterWith(priceTable().carModificationPrice);
  const Ref<Object> chassis = shownCar()->looks.chassis;
  tap({"garage.customise", "garage.suspension"});
  run("wait 1; drag 272 568 460 568");
  // A point two units ahead of the chassis origin moves with both its height and its pitch, so
  // comparing it before and after applying covers the whole stance.
  const vec3 nose = chassis->transformPoint(kForward * 2.f);
  EXPECT_GT(nose.y, 0.04f);
  tap({"suspension.apply"});
  EXPECT_EQ(saved::Currency.get(), 0);
  EXPECT_LT(glm::distance(chassis->transformPoint(kForward * 2.f), nose), 1e-4f);

  // The suspension took the whole wallet, so this apply is refused and the saved camber stays 0.
  // The previewed angle survives the refusal, and the voucher then pays for it.
  tap({"garage.camber", "camber.front", "camber.apply"});
  EXPECT_EQ(CarSaveKeys(0).frontCamber().get(), 0);
  saved::WF_FreeModification.set(1);
  tap({"camber.apply"});
  EXPECT_NEAR(CarSaveKeys(0).frontCamber().get(), 7.5f, 0.1f);
  EXPECT_EQ(saved::WF_FreeModification.get(), 0);
}

TEST_F(GarageJourney, TheCameraVisitsEachSpotBeforeRepeatingAndReturnsToItsOrbit) {
  enterWith(0);
  tap({"garage.customise"});
  run("wait 2");
  const vec3 inOrbit = orbit()->object()->position();
  std::vector<vec3> visited;
  for (int visit = 0; visit < 4; ++visit) {
    run("tap garage.paint; wait 0.6; tap garage.rims; wait 0.6");
    visited.push_back(orbit()->object()->position());
  }
  // The first three visits must all differ from one another. The fourth may return to an earlier
  // spot, but not to the one just left.
  for (const auto& [a, b] : {std::pair(0, 1), {0, 2}, {1, 2}, {2, 3}})
    EXPECT_GT(glm::distance(visited[a], visited[b]), 1);
  run("tap garage.rims; wait 0.6");
  EXPECT_LT(glm::distance(orbit()->object()->position(), inOrbit), 0.3f);

  // A drag of 10 across and 200 down leaves the orbit switched off, while one of 200 across and 10
  // down switches it on again.
  run("tap garage.paint; wait 0.6; drag 800 200 810 400");
  EXPECT_FALSE(orbit()->enabled());
  run("drag 700 300 900 310");
  EXPECT_TRUE(orbit()->enabled());
}

}  // namespace
}  // namespace cc
