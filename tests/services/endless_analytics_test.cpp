/*
 * Starts runs under different saved modes and compares the analytics events they send with exact
 * lines of text. The mode must be saved before the component is added, which startRun does. Events
 * are drained on reading, so each check sees just what happened since the one before.
 */
#include "services/endless_analytics.h"

#include "core/game_over_panel.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "platform/analytics/analytics_log.h"
#include "support/engine_test.h"

namespace cc {
namespace {

using Lines = std::vector<std::string>;

class EndlessAnalytics : public EngineTest {
 protected:
  static Ref<Object> startRun(GameMode mode, bool twoWay) {
    saved::GameMode.set(int(mode));
    saved::SelectedModeIndex.set(twoWay);
    return newObject("analytics")->add<Mode_Endless>()->object();
  }

  // Each event since the last call, as its name and its values.
  static Lines news() {
    Lines lines;
    for (const auto& event : engine().system<AnalyticsLog>().takeRecent()) {
      std::string& line = lines.emplace_back(event.name);
      for (const auto& parameter : event.parameters) {
        std::visit([&](auto value) { line += fmt::format(" {}", value); }, parameter.value);
      }
    }
    return lines;
  }
};

TEST_F(EndlessAnalytics, OnlyEndlessRunsAreCountedEachRoadByItself) {
  for (const bool twoWay : {false, true, true}) startRun(GameMode::Endless, twoWay);
  // A traffic race sends no event here but keeps its object active, while a drag race switches its
  // object off.
  EXPECT_TRUE(startRun(GameMode::TrafficRace, false)->activeSelf());
  EXPECT_FALSE(startRun(GameMode::Drag, false)->activeSelf());
  EXPECT_EQ(news(), (Lines{"Endless_OneWay_Start 1", "Endless_TwoWay_Start 1", "Endless_TwoWay_Start 2"}));
  EXPECT_EQ(saved::PlayTimesEndless.get(), 3);
}

TEST_F(EndlessAnalytics, ReportsStartAfreshAndEachKilometreCountsOnce) {
  const auto car = newObject("car");
  car->setActive(false);
  const auto player = QJ_PlayerHandler::instance = car->add<QJ_PlayerHandler>();
  startRun(GameMode::Endless, false);
  // Discards the start event, so that the lines below hold reports alone.
  news();

  QJ_GameOverPanel::OnCrashed.raise();
  QJ_GameOverPanel::OnRevive.raise();
  QJ_GameOverPanel::OnCrashed.raise();
  player->distance = 2.4f;
  runFor(20);
  // The report at 15 seconds carries 2 crashes and 1 revive; 2.4 km passes the first and second
  // kilometre.
  EXPECT_EQ(news(),
            (Lines{"Endless_OneWay_Complete 15 2 1", "Endless_Distance_Complete 1", "Endless_Distance_Complete 2"}));

  player->distance = 2.9f;
  runFor(12);
  // After 32 seconds in all, the report at 30 shows both counts back at zero, and 2.9 km completes
  // no new kilometre.
  EXPECT_EQ(news(), Lines{"Endless_OneWay_Complete 30 0 0"});
  EXPECT_FLOAT_EQ(saved::DistanceCovered.get(), 2.9f);
}

}  // namespace
}  // namespace cc
