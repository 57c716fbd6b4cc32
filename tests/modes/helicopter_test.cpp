/*
 * Plays real runs through scripted commands to check the police helicopter and the hunt pick-ups.
 * A test sets its saved values, loads the road and waits for something to appear, then moves that
 * object into the car's path instead of steering the car to it. Results are read from the save,
 * the events sent, the time scale and what is on screen.
 */
#include "modes/helicopter.h"

#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "garage/check_point.h"
#include "platform/render/text_mesh.h"
#include "playtest/road.h"
#include "support/journey.h"

namespace cc {
namespace {

class Police : public Journey {
 protected:
  // The extra settings run after the defaults, so they can override them, and before the road is
  // loaded, so the run starts with them.
  void startRun(std::string_view setUp) {
    run("load 1; set int GameMode 1; set int AccType 0; set int FirstTimrPickUp 1; set int PickUpsOrder 1");
    run(setUp);
    run("load 4; autopilot avoid; wait 5");
  }

  // The first pit exit of a run turns the violation lanes on.
  void closeALane() {
    CheckPoint::checkpointend.raise();
    driver().runUntil([] { return bool(findWithTag(tags::kHeliLane)); }, "a closed lane");
  }

  // The autopilot would steer clear, so it goes off first. The lane is then set 15 ahead of the
  // car at the car's own x and at ground height, and the car drives into it.
  void ramTheLane() {
    run("autopilot off");
    findWithTag(tags::kHeliLane)->setPosition(car()->position() * vec3(1, 0, 1) + kForward * 15.f);
    driver().runUntil([] { return bool(findWithTag(tags::kJammer)); }, "the jammer", 15);
  }

  static Ref<Object> car() { return QJ_PlayerHandler::instance->object(); }

  // Looks through the pick-ups on the road until one has the wanted name. If several match, the
  // last one listed is returned.
  Ref<Object> awaitPickUp(std::string_view name) {
    Ref<Object> found;
    const auto look = [&] {
      for (const auto& thing : playtest::road::pickUps()) found = thing.name == name ? thing.root : found;
      return bool(found);
    };
    driver().runUntil(look, name, 90);
    return found;
  }

  // Sets the pick-up 4 ahead at ground height and gives the car time to drive through it.
  void take(Ref<Object> pickUp) {
    pickUp->setPosition(car()->position() * vec3(1, 0, 1) + kForward * 4.f);
    run("wait 1.5");
  }
};

TEST_F(Police, TheFirstClosedLaneIsIntroducedOnceAndTheRunGoesOn) {
  startRun("");
  closeALane();
  EXPECT_EQ(findWithTag(tags::kHeliLane)->position().x, 5);
  driver().runUntil([] { return Time::timeScale() < 0.5f; }, "the introduction");
  // Pausing and resuming during the introduction must not lose it: the next button still has to
  // appear, and time stands still until it is tapped.
  run("autopilot off; tap run.pause; until visible pause.resume; tap pause.resume; until visible danger.next 15");
  EXPECT_EQ(Time::timeScale(), 0);
  run("tap danger.next; wait 2.5");
  EXPECT_EQ(Time::timeScale(), 1);
  // The saved flag is what keeps the introduction from playing again; the tests below set it to
  // skip straight to the chase.
  EXPECT_EQ(saved::HeliCutScene.get(), 1);
  EXPECT_TRUE(canTap("run.left"));
}

TEST_F(Police, ACarThatStaysInTheSightIsBustedAndTheHelicopterNeverReturns) {
  startRun("set int HeliCutScene 1");
  closeALane();
  ramTheLane();
  run("until visible revive.free 12; tap revive.free; autopilot avoid; wait 8");
  // One failure and one closed lane in the whole run, even 8 s after the revive, show that the
  // helicopter did not come back.
  EXPECT_EQ(sent("JammerHitFail_v1292").size(), 1u);
  EXPECT_EQ(sent("VoilationSpawn_v1292").size(), 1u);
  EXPECT_FALSE(HeliScript::instance->object()->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(Police, AChangeOfLaneDodgesTheJammerAndAnotherLaneIsClosed) {
  startRun("set int HeliCutScene 1");
  closeALane();
  ramTheLane();
  // Steers toward the other side of the road, since the car could be at the edge on its own side.
  const char* away = car()->position().x > 0 ? "run.left" : "run.right";
  run(fmt::format("press {0}; wait 0.7; release {0}; wait 7", away));
  EXPECT_TRUE(sent("JammerHitFail_v1292").empty());
  // After a dodge just the model is hidden and a new lane may be closed, whereas being caught
  // switches the whole object off.
  EXPECT_FALSE(HeliScript::instance->model->activeSelf());
  EXPECT_TRUE(HeliScript::instance->CanSpawnLane);
}

TEST_F(Police, TheWordHuntTakesItsLettersInOrderAndMovesOnToTheNextWord) {
  // The saved word has a single letter left, so taking one pick-up finishes it and the save moves
  // on to word 2 with its letter position back at 0.
  startRun(
      "set int currentdate 1; set string DailyGoal 0000; set int WordNo 1; set string CurrentWord Y; set int last 1");
  const auto letter = awaitPickUp(pickUp::kWordHunt);
  EXPECT_EQ(letter->getInChildren<TextMesh>()->text, "Y");
  take(letter);
  EXPECT_EQ(saved::WordNo.get(), 2);
  EXPECT_EQ(saved::CurrentWord.get(), "KEY");
  EXPECT_EQ(saved::last.get(), 0);
}

TEST_F(Police, NoLetterComesAfterTheLastWordAndSeasonItemsComeOnTheirDay) {
  startRun("set int currentdate 1; set string DailyGoal 0000; set int WordNo 7");
  // Long enough for a letter to have come up; what is on the road at that moment must not include
  // one.
  run("wait 46");
  for (const auto& thing : playtest::road::pickUps()) EXPECT_NE(thing.name, pickUp::kWordHunt);

  relaunch();
  // Four items are already saved, so a single pick-up completes the five.
  startRun("set int currentdate 2; set int SeasonHunt 4");
  take(awaitPickUp(pickUp::kSeasonHunt));
  EXPECT_TRUE(shows("5/5"));
}

}  // namespace
}  // namespace cc
