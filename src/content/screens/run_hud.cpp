/*
 * Builds a run's figures: score, distance, streaks, lives, close calls, coins, power-ups and the
 * points that pop up. addHud adds the dashboard first, and the helpers then hand their texts and
 * bars to it or to the scene. It must run before addTachometer, which writes to scene.dashboard.
 * Parents matter: the panels sit in the stats group, which carries the cut-scene fade, while the
 * near-miss points hang directly on the HUD.
 */
#include "content/kit/ui.h"
#include "content/scenes/run_parts.h"
#include "content/screens/cut_scene_fade.h"
#include "core/dashboard_display.h"
#include "core/dynamic_score_displayer.h"
#include "core/player_handler.h"
#include "platform/scene/animator.h"

namespace cc {
namespace {

using namespace anchor;
using namespace theme;

constexpr float kEdge = 16;
// The first row starts 16 down and its highest panels are 68 high, so it ends at 84 and 8 stay
// free.
constexpr float kSecondRow = -92;

// The streaks come first, so that they slide in behind the panels beside them.
void addStreaks(Widget panels, WVB_UIDashboardDisplay& hud) {
  const Widget combo =
      panels.image(sprites::plate(Style::Primary), {124, 68}).named("Combo").at(kTopLeft, {262, -kEdge});
  combo.caption("COMBO", kOnGold).at(4, 19);
  combo.heading("x", 26).color(kOnGold).at(kLeft, {26, -13});
  hud.combo = combo.number("0", 38).named("hud.combo").color(kOnGold).at(kLeft, {44, -10}).width(64);

  // Distance runs from 14 to 186 in the same row, so this plate starts right at its end.
  const Widget wrongWay =
      panels.image(sprites::plate(Style::Danger), {210, 38}).named("WrongWay").at(kTopLeft, {186, kSecondRow});
  wrongWay.caption("WRONG WAY", kWhite).at(kLeft, {18, 0});
  hud.oppositeDirection = wrongWay.number("0.0", 24).named("hud.wrongway").at(anchor::kRight, {-18, 0}).width(62);

  const Widget fast = panels.image(sprites::plate(Style::Cyan), {118, 58}).named("HighSpeed").at(kTopRight, {-6, -82});
  fast.caption("HIGH SPEED", Color(1)).at(2, 15).width(100);
  hud.highSpeed = fast.number("0.0").named("hud.highspeed").at(-2, -10).width(90);
}

void addScore(Widget panels, WVB_UIDashboardDisplay& hud) {
  const Widget score = panels.panel({246, 68}).named("Score").at(kTopLeft, {20, -kEdge});
  score.image(sprites::slant(), {18, 68}).color(kCyan).at(kLeft);
  score.caption("SCORE").at(kLeft, {30, 19});
  hud.score = score.number("0", 42).named("hud.score").at(kLeft, {24, -10}).width(200);

  const Widget distance = panels.panel({172, 38}).named("Distance").at(kTopLeft, {14, kSecondRow});
  distance.icon(icon::kRoad, 22).color(kCyan).at(kLeft, {14, 0});
  hud.distance = distance.number("0.00", 25).named("hud.distance").at(anchor::kRight, {-48, 0}).width(82);
  distance.caption("KM", kMuted).at(anchor::kRight, {-16, -2});
}

void addLives(Widget panels, WVB_UIDashboardDisplay& hud) {
  const Widget lives = panels.panel({280, 40}).named("Lives").at(kTop, {0, -kEdge});
  lives.icon(icon::kHeart, 28).color(kDanger).at(kLeft, {16, 0});
  // Built with the player handler's own constant, so a change of the full lives reaches the bar
  // too.
  hud.chances =
      lives.bar({208, 18}, rgb(0xF0284E), rgb(0xFF6A88), QJ_PlayerHandler::kFullLives).at(anchor::kRight, {-18, 0});
}

void addCloseCalls(Widget panels, WVB_UIDashboardDisplay& hud) {
  const Widget panel = panels.panel({138, 58}).named("CloseCalls").at(kTopRight, {-36, -82});
  hud.SpeedImage = panel;
  panel.caption("CLOSE CALLS").at(2, 15).width(116);
  const Widget count = panel.number("0").named("hud.nearmisses").at(-2, -10).width(100);
  hud.nearMisses = count;
  // Swells the number, not its panel, to 1.6 and back. The track ends at 1, so playing it again
  // leaves no size behind.
  const auto swell = [count](float scale) { count->setLocalScale(vec3(scale)); };
  count->add<Animator>()->states["PopAnim"] = {
      .length = 0.3f, .tracks = {{{{{0, 1}, {0.08f, 1.6f}, {0.3f, 1}}, Curve::Shape::Smooth}, swell}}};
}

void addCoins(Widget panels, RunScene& scene) {
  // Hands back the number, not its panel. `right` is counted from the right edge: gold takes 274
  // to 396 and silver 150 to 272, so 2 stay free between them.
  const auto counter = [panels](std::string name, const Sprite& coin, float right) {
    const Widget panel = panels.panel({122, 42}).at(kTopRight, {right, -23});
    panel.image(coin, 32).at(kLeft, {10, 0});
    return panel.number("0", 26).named(std::move(name)).at(anchor::kRight, {-16, 0}).width(60);
  };
  scene.goldCoins = counter("hud.gold", sprites::goldCoin(), -274);
  scene.silverCoins = counter("hud.silver", sprites::silverCoin(), -150);
}

// The name serves as both the object's name and the caption. What it returns is the hidden panel,
// for showing it, and the bar inside, for its fill.
RunScene::PowerUpBar addPowerUpBar(Widget column, std::string name, char32_t glyph, Color color) {
  const Widget panel = column.panel({196, 46}).named(name).hidden();
  panel.image(sprites::token(glyph, color), 44).at(kLeft, {4, 0});
  panel.caption(name, kWhite).at(kLeft, {56, 10});
  return {panel, panel.bar({126, 10}, kWhite, kWhite).at(kLeft, {53, -10})};
}

// Hung on the stats, not on the score panels, so hiding those leaves the power-ups alone.
void addPowerUps(Widget stats, RunScene& scene) {
  const Widget column = stats.column(6).at(kTopRight, {-kEdge, -150});
  scene.fireBoostBar = addPowerUpBar(column, "FIRE WHEEL", icon::kFlame, kOrange);
  scene.ghostBar = addPowerUpBar(column, "GHOST", icon::kGhost, kViolet);
  scene.shieldBar = addPowerUpBar(column, "SHIELD", icon::kShield, kBlue);
  scene.magnetBar = addPowerUpBar(column, "MAGNET", icon::kMagnet, kDanger);
}

void addNearMissPopUps(Widget hud) {
  const Widget layer = hud.group("NearMisses");
  // A factory: each call makes a fresh number on the layer, so several near misses can be seen at
  // once.
  layer->add<QJ_DynamicScoreDisplayer>()->scoreText = [layer] {
    return layer.number("", 46).named("hud.points").color(kGold).outline().at(0, -30).object();
  };
}

}  // namespace

void addHud(RunScene& scene) {
  scene.dashboard = scene.hud->add<WVB_UIDashboardDisplay>();
  WVB_UIDashboardDisplay& hud = *scene.dashboard;
  const Widget stats(scene.stats);
  stats.opacity(1)->add<CutSceneFade>();
  const Widget panels = stats.group("ScorePanels");
  scene.scorePanels = panels;
  addStreaks(panels, hud);
  addScore(panels, hud);
  addLives(panels, hud);
  addCloseCalls(panels, hud);
  addCoins(panels, scene);
  addPowerUps(stats, scene);
  // The scene and the dashboard share this one group.
  scene.objective = hud.objectiveGamePlay = stats.group("Objective");
  addNearMissPopUps(Widget(scene.hud));
}

}  // namespace cc
