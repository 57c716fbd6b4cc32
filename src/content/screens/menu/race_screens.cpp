/*
 * Builds the drag and track race pages. Each fills its own RaceList in LevelLists with tiles, a
 * scroll area and figures, so that the lists can update the widgets later. The drag page adds a
 * row of quick-race tiers, held by DragTiers, and sends its race tiles through LevelLists. On the
 * track page, the tiles and the main button launch a run directly.
 */
#include "content/screens/menu/level_screens.h"
#include "content/screens/menu/mode_pictures.h"
#include "menu/drag_tiers.h"
#include "menu/run_launch.h"

namespace cc {
namespace {

using namespace theme;

constexpr int kTrackLevels = 5;

// The condition is only the wording on the locked cover. Editing it changes what the player reads,
// not when a tier opens.
struct TierCard {
  const char* control;
  const char* title;
  const char* condition;
  Color accent;
};

// Fills the list's text references and returns the row unplaced, since the drag page puts it in
// the bottom bar and the track page on a card.
Widget addStatistics(const Widget& parent, LevelLists::RaceList& list) {
  const Widget figures = parent.row(8);
  list.raceTxt = figures.heading("", 32).named("level.race").color(kGold).width(150).align(Text::Align::Left);
  const auto figure = [&](std::string caption, std::string name) {
    const Widget plate = figures.panel({116, 72});
    plate.caption(std::move(caption)).at(2, 18);
    return plate.number("0").named(std::move(name)).at(-2, -12).width(90);
  };
  list.racingTotalPlayed = figure("PLAYED", "level.played");
  list.racingTotalWin = figure("WON", "level.won");
  list.racingTotalLost = figure("LOST", "level.lost");
  return figures;
}

void addTiers(const MenuScene& scene, const Widget& body) {
  const TierCard cards[] = {{"drag.beginner", "BEGINNER", "Win career race 3", kGreen},
                            {"drag.expert", "EXPERT", "10 hours after a beginner win", kOrange},
                            {"drag.pro", "PRO", "24 hours after an expert win", kViolet}};
  const Ref<DragTiers> tiers = scene.addFeature<DragTiers>();
  const Widget row = body.row(16).at(0, -168);
  // Three slots of 394 and two gaps of 16 take 1214, just inside the 1232 of the race list above.
  const vec2 size{394, 108};
  for (int index = 0; const TierCard& card : cards) {
    const Widget slot = row.group("tier", size);
    const Widget button =
        slot.cardButton(card.control, size, card.accent).onClick([index] { SelectDragCat(index + 1); });
    button.image(sprites::token(icon::kGauge, card.accent), 76).at(anchor::kLeft, {16, 0});
    button.heading(card.title, 32).at(anchor::kLeft, {108, 16});
    button.label("A quick race, no garage").at(anchor::kLeft, {108, -22});

    // The cover has the size of the button and lies in the same slot, added later so that it is
    // drawn on top. It repeats the title in a muted colour, because it hides the one on the
    // button.
    const Widget cover = slot.card(size);
    cover.image(sprites::lock(), 56).at(anchor::kLeft, {26, 0});
    cover.heading(card.title, 32).color(kMuted).at(anchor::kLeft, {108, 16});
    cover.label(card.condition, 18).color(kMuted).at(anchor::kLeft, {108, -22});
    DragTiers::Tier& tier = tiers->tiers[index++] = {button, cover};
    // The index has already moved on, so this holds for the second and third tiers, the ones whose
    // condition is a wait in hours. The beginner tier gets no timer.
    if (index > 1) tier.timer = cover.number("", 24).named("drag.timer").color(kGold).at(anchor::kRight, {-18, 16});
  }
}

void addDragList(const MenuScene& scene, Ref<LevelLists> lists) {
  LevelLists::RaceList& list = lists->dragRaces;
  const Widget body = addListPage(scene, list, Panel::DragList, saved::RaceWin, "DRAG RACE");
  // Ten tiles of 110 with nine gaps of 12 make a row of 1208 within the 1232.
  list.scroll = body.list("levels", {1232, 320}, 10, 12).at(0, 56);
  // Races count from 1 here because the number goes straight to SelectRaceType.
  for (int race = 1; race <= kDragLevels; ++race) {
    addLevelTile(list, {110, 66}, {}).onClick(lists, &LevelLists::SelectRaceType, race);
  }
  addTiers(scene, body);

  const Widget bar = body.group("bottom bar", {1200, kMainButtonSize.y}).at(0, -292);
  addStatistics(bar, list).at(anchor::kLeft);
  const Widget buttons = bar.row(16).at(anchor::kRight);
  buttons.button("level.next", "TOP RACE").onClick(lists, &LevelLists::DragRaceNext);
  const Widget career = buttons.mainButton("level.career", "").onClick(lists, &LevelLists::GoToSelectedRace);
  // The button is made without a caption, and the lists keep it as the text to fill in.
  lists->careerRaceTxt = career;
}

void addTrackList(const MenuScene& scene, Ref<LevelLists> lists) {
  LevelLists::RaceList& list = lists->trackRaces;
  const Widget body = addListPage(scene, list, Panel::TrackList, saved::RaceWin, "TRACK RACE");
  list.scroll = body.list("levels", {1232, 306}, 0, 20).at(0, 56);
  for (int race = 0; race < kTrackLevels; ++race) {
    addLevelTile(list, {227, 270}, [](const Widget& tile) {
      tile.image(sprites::glow(), 190).color(withAlpha(kViolet, 0.35f)).at(0, 4);
      tile.image(sprites::token(icon::kFlag, kViolet), 104).at(0, 4);
      tile.label("Four cars, one flag").color(kWhite).at(anchor::kBottom, {0, 36});
    }).onClick(loadNewRacingPlay);
    // The lock has to stop the tap itself, as the tile's handler loads a run without asking
    // whether the race is open. This relies on addLevelTile having put the new tile at the end of
    // the list.
    Widget(list.tiles.back().lock).blocking();
  }

  const Widget card = body.card({1216, 216}).at(0, -222);
  card.image(modePicture(ModeButton::Track), {266, 200}).at(anchor::kLeft, {8, 0});
  card.label("Beat three rivals to the finishing jump.", 24).at(anchor::kLeft, {304, 52});
  addStatistics(card, list).at(anchor::kLeft, {304, -26});
  card.mainButton("level.next", "RACE").withIcon(icon::kFlag).at(anchor::kRight, {-32, 0}).onClick(loadNewRacingPlay);
}

}  // namespace

void addRaceLists(MenuScene& scene, Ref<LevelLists> lists) {
  addDragList(scene, lists);
  addTrackList(scene, lists);
}

}  // namespace cc
