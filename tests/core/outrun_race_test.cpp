/*
 * Checks the outrun race against one racer: the distance gauge, who wins, the prize and the
 * countdown. The player is frozen and the racer is kinematic, so the gap between them is just what
 * a test sets with putRacer, and the next frame lets the options handler judge it. Results are
 * read from its texts and from the static events, to which a test subscribes once the run has a
 * player.
 */
#include "content/prefabs/racer_car.h"
#include "core/car/car_controller.h"
#include "core/options_handler.h"
#include "modes/ai_handler.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "support/bare_run.h"
#include "world/race_won_reward.h"

namespace cc {
namespace {

class Outrun : public BareRun {
 protected:
  // A racer beside the player, both held still; the racer is moved by hand.
  Ref<QJ_AIHandler> placeRacer(float ahead) {
    player().rigid->constraints = freeze::kAll;
    const vec3 at = player().object()->position() + vec3(-3.8f, 0, ahead);
    const auto racer = instantiate([] { return buildRacer(0); }, at)->get<QJ_AIHandler>();
    // Physics must not move the racer, or the small margins around 100 units would not hold.
    racer->get<Rigidbody>()->isKinematic = true;
    return racer;
  }

  // Changes only z and measures from where the player is now, so lane and height stay as they
  // were.
  void putRacer(Ref<QJ_AIHandler> racer, float ahead) {
    const vec3 at = racer->object()->position();
    racer->object()->setPosition({at.x, at.y, player().object()->position().z + ahead});
  }

  // Needs a started run, since the player's object is passed with each subscription. Coins are
  // counted by events, one for each coin.
  void listenToTheRace() {
    QJ_OptionsHandler::OnRaceEnd.subscribe(player().object(),
                                           [this](std::string winner) { winners.push_back(winner); });
    QJ_OptionsHandler::OnGetGoldCoin.subscribe(player().object(), [this] { ++coins; });
  }

  const Text& distance() const { return *scene.options->DistanceText; }
  std::string result() const { return scene.options->raceEndText->text; }

  std::vector<std::string> winners;
  int coins = 0;
};

TEST_F(Outrun, ALeadOfMoreThanAHundredUnitsDecidesTheRaceAndTheGaugeShowsWholeUnits) {
  start();
  listenToTheRace();
  const auto racer = placeRacer(20);
  scene.options->StartRaceAtStart();
  // A racer ahead shows as minus and in red, one behind as plus and in green. Fractions are cut
  // towards zero, so 37.9 reads -37. A gap of exactly 100 does not end the race; 100.05 does.
  for (const auto& [ahead, text] : {std::pair(37.9f, "-37"), {-12.2f, "+12"}, {100.f, "-100"}, {-100.f, "+100"}}) {
    putRacer(racer, ahead);
    runFrames();
    EXPECT_EQ(distance().text, text);
    EXPECT_EQ(distance().color, ahead > 0 ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1));
  }
  EXPECT_TRUE(scene.options->racing());
  EXPECT_TRUE(winners.empty());

  putRacer(racer, 100.05f);
  runFrames();
  EXPECT_EQ(winners, std::vector<std::string>{"AI"});
  EXPECT_TRUE(result().starts_with("You Lost the Outrun\nYour Time:00:00"));
  EXPECT_FALSE(scene.options->raceEndReward->activeSelf());
  EXPECT_EQ(coins, 0);

  scene.options->StartRaceAtStart();
  putRacer(racer, -100.05f);
  runFrames();
  EXPECT_EQ(winners.back(), "Player");
  EXPECT_EQ(coins, 100) << "in the one frame";
  EXPECT_TRUE(result().ends_with("\nCoins Reward: 100"));
  runFor(2.1f);
  EXPECT_TRUE(scene.options->winRacepanal->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(Outrun, TheWinPanelCountsOutTheGoldPaidWithABonusOfSilverAndPaysTheRestWhenClosedEarly) {
  start();
  int gold = 0, silver = 0;
  EndlessRaceWonReward::OnGetGoldCoin.subscribe(player().object(), [&] { ++gold; });
  EndlessRaceWonReward::OnGetSilverCoin.subscribe(player().object(), [&] { ++silver; });
  const auto racer = placeRacer(20);
  scene.options->StartRaceAtStart();
  putRacer(racer, -100.05f);
  runFrames();
  runFor(2.5f);
  ASSERT_TRUE(scene.options->winRacepanal->activeSelf());
  ASSERT_EQ(Time::timeScale(), 0);
  const auto purse = scene.options->winRacepanal->getInChildren<EndlessRaceWonReward>();
  ASSERT_TRUE(purse);
  EXPECT_GT(gold, 0) << "the count goes on over the stopped clock";
  EXPECT_LT(gold, QJ_OptionsHandler::kOutrunCoins) << "and takes three seconds";
  // What the panel still shows plus what has been paid must make up the whole prize at any moment
  // of the count.
  EXPECT_EQ(std::stoi(purse->goldCoins->text) + gold, QJ_OptionsHandler::kOutrunCoins);
  // The silver bonus varies from 5 to 20, so the rest is read from the panel before it is closed
  // and must then be paid in full.
  const int silverLeft = std::stoi(purse->SilverCoins->text);
  const int silverCounted = silver;

  scene.options->ResetCam();
  runFrames();
  EXPECT_EQ(gold, QJ_OptionsHandler::kOutrunCoins);
  EXPECT_EQ(silver, silverCounted + silverLeft);
  EXPECT_GE(silver, 5);
  EXPECT_LE(silver, 20);
}

TEST_F(Outrun, TheClockStartsAfterTheCountdownAndACrashInTheCountdownLosesTheRaceASecondLater) {
  start();
  listenToTheRace();
  const auto racer = placeRacer(20);
  runFrames(2);
  ASSERT_TRUE(scene.options->aiInvitationPanel->activeSelf());
  scene.options->OnAiInvitationAccept();
  // The race must still be waiting after 4.2 s and be running by 4.6 s.
  runFor(4.2f);
  EXPECT_FALSE(scene.options->racing()) << "0.9 s of slow motion, however quick the answer";
  runFor(0.4f);
  ASSERT_TRUE(scene.options->racing());
  runFor(3);
  putRacer(racer, -101);
  runFrames();
  // The clock reads three seconds although over seven have passed since the answer, so the
  // countdown is not counted.
  EXPECT_TRUE(result().starts_with("You Won the Outrun\nYour Time:00:03")) << result();

  runFor(3);
  scene.options->ResetCam();
  runFor(5);
  putRacer(racer, 20);
  runFrames(2);
  ASSERT_TRUE(scene.options->aiInvitationPanel->activeSelf());
  runFor(2.5f);
  EXPECT_EQ(Time::timeScale(), 0) << "the invitation waits for an answer";
  scene.options->OnAiInvitationAccept();
  // Drops the win from the first race, so that the list holds only what the crash brings.
  winners.clear();
  crash();
  runFor(0.9f);
  EXPECT_TRUE(winners.empty());
  runFor(5);  // a scaled second, most of it in the countdown's slow motion
  EXPECT_EQ(winners, std::vector<std::string>{"AI"});
}

TEST_F(Outrun, TheTrafficRaceStartsItsRaceWithTheRunAndTheRacerWithoutNos) {
  load(GameMode::TrafficRace);
  // The racer is put in place before time runs, 100 units down the road, so that the race has an
  // opponent when the run starts.
  const auto racer = instantiate([] { return buildRacer(3); }, vec3(-3.6f, 0.6f, 100))->get<QJ_AIHandler>();
  runFor(4);
  EXPECT_TRUE(scene.options->racing());
  EXPECT_EQ(scene.options->racer(), racer->object());
  EXPECT_LE(racer->CarController->NoS, WVB_CarControllerV3::kEmptyNos) << "emptied at the start, and regrowing since";
  EXPECT_TRUE(scene.options->distanceBar->activeSelf());
}

}  // namespace
}  // namespace cc
