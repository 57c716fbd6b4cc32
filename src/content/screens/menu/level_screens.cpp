/*
 * Builds the list pages for challenges, fuel levels and crash levels, and supplies the page and
 * tile helpers that other lists can use. A local table describes the three pages, and
 * addObjectiveList turns each entry into a scroll of tiles with a briefing card below. A click on
 * a tile selects a level in the shared LevelLists, and the card's NEXT button plays the selection.
 * The widgets whose look depends on progress are stored in the list's tiles.
 */
#include "content/screens/menu/level_screens.h"

#include "content/screens/menu/mode_pictures.h"
#include "core/level_table.h"
#include "menu/animation/color_anim_tween.h"

namespace cc {
namespace {

using namespace theme;

constexpr float kLargeTile = 150;  // tiles at least this high have room for emblems

struct ObjectivePage {
  ModeButton kind;
  Panel panel;
  saved::Numbered wins;
  const char* title;
  int levels;
  // Takes a level number that starts at 1, while the tiles' click handlers count from 0.
  const Objective& (*level)(int number);
  char32_t glyph;
  Color accent;
};

// What a challenge is chiefly about.
char32_t glyphOf(const Objective& level) {
  // The first goal above zero wins, so the order of these tests is a ranking: a level with
  // totalStars 20 and totalTime 60 gets the star. With no goal set the road is left.
  if (level.totalStars > 0) return icon::kStar;
  if (level.totalCloseCalls > 0) return icon::kBolt;
  if (level.totalScores > 0) return icon::kTarget;
  if (level.maxSpeed > 0) return icon::kSpeed;
  return level.totalTime > 0 ? icon::kTimer : icon::kRoad;
}

// One card serves the whole list. Its name and objective start empty and are kept in the list, to
// be filled for the chosen level. NEXT passes just the kind of list, so the level has to be
// selected beforehand.
void addBriefing(const Widget& body, Ref<LevelLists> lists, const ObjectivePage& page) {
  LevelLists::ObjectiveList& list = lists->listOf(page.kind);
  const Widget card = body.card({1216, 216}).at(0, -222);
  card.image(modePicture(page.kind), {266, 200}).at(anchor::kLeft, {8, 0});
  card.caption("OBJECTIVE").at(anchor::kTopLeft, {304, -26});
  list.nameTxt = card.heading("", 40).named("level.name").at(anchor::kTopLeft, {302, -48}).width(560);
  list.descTxt = card.label("", 24).named("level.objective").wrap({560, 90}).at(anchor::kTopLeft, {304, -108});
  card.mainButton("level.next", "NEXT")
      .withIcon(icon::kDoubleRight)
      .at(anchor::kRight, {-32, 0})
      .onClick(lists, &LevelLists::playSelectedLevel, page.kind);
}

void addObjectiveList(const MenuScene& scene, Ref<LevelLists> lists, const ObjectivePage& page) {
  LevelLists::ObjectiveList& list = lists->listOf(page.kind);
  const Widget body = addListPage(scene, list, page.panel, page.wins, page.title);
  const bool isChallenge = page.kind == ModeButton::Challenges;
  const vec2 size{isChallenge ? 200 : 227, 270};
  // Must be set before the loop, because addLevelTile puts its buttons into this scroll's content.
  list.scroll = body.list("levels", {1232, 306}, 0, 20).at(0, 56);

  for (int index = 0; index < page.levels; ++index) {
    // Index 2 fetches level number 3, which becomes the button "level.3", while selectLevel
    // receives the 2.
    const Objective& level = page.level(index + 1);
    addLevelTile(list, size, [&](const Widget& tile) {
      tile.image(sprites::glow(), 190).color(withAlpha(page.accent, 0.35f)).at(0, 4);
      tile.image(sprites::token(isChallenge ? glyphOf(level) : page.glyph, page.accent), 104).at(0, 4);
      tile.label(level.challengeName).color(kWhite).wrap({size.x - 28, 54}).at(anchor::kBottom, {0, 22});
    }).onClick(lists, &LevelLists::selectLevel, page.kind, index);
  }
  addBriefing(body, lists, page);
}

}  // namespace

Widget addListPage(const MenuScene& scene, LevelList& list, Panel panel, saved::Numbered wins, std::string title) {
  const Screen page = scene.pages.page("level list", std::move(title));
  scene.menu->setPanel(panel, page);
  list.panel = panel;
  list.wins = wins;
  return page.body;
}

Widget addLevelTile(LevelList& list, vec2 size, const std::function<void(const Widget&)>& decorate) {
  // The number follows from the tiles already in the list, so tiles must be added in level order.
  const std::string number = std::to_string(list.count() + 1);
  const bool large = size.y >= kLargeTile;
  const Widget button = Widget(list.scroll->content->object()).hotspot("level." + number, size);
  LevelList::Tile tile;
  button.card(size);
  tile.marker = button.card(size, kCyan).hidden();
  // An empty decorate is allowed and leaves a plain tile. The call comes before the shade and the
  // digits, so the shade dims the decoration but not the number.
  if (decorate) decorate(button);

  const Widget lock = button.image(sprites::rounded(12), size).color(withAlpha(kInk, 0.6f));
  lock.image(sprites::lock(), large ? 44 : 22).at(anchor::kTopRight, vec2(large ? -14 : -4));
  tile.lock = lock;
  const Widget line = button.image(sprites::rounded(2), {size.x * 0.5f, 4}).color(kGreen).at(anchor::kBottom, {0, 9});
  // The tick is a child of the line and so shows and hides with it. On a tile of 200 by 270 the
  // offset is 64 and 223, which lands in the upper right corner.
  if (large) line.image(sprites::tick(), 40).at(size.x / 2 - 36, size.y - 47);
  tile.doneLine = line;
  const Widget digits = button.number(number, large ? 48 : 28).shadow();
  large ? digits.at(anchor::kTopLeft, {18, -8}) : digits.at(0, 3);

  // Faint, so that forty of them do not shout.
  const Widget border = button.image(sprites::frame(), size).opacity(large ? 0.5f : 0.3f);
  const Ref<ColorAnimTween> pulse = border->add<ColorAnimTween>();
  pulse->fromColor = kGold;
  pulse->toColor = kOrange;
  pulse->animTime = 1.5f;
  tile.border = border;
  tile.pulse = pulse;
  list.tiles.push_back(tile);
  return button;
}

void addLevelLists(MenuScene& scene, Ref<ModeSelection> modes) {
  const Ref<LevelLists> lists = scene.addFeature<LevelLists>();
  // The two features refer to each other, so both links are set before any page is built.
  lists->modes = modes;
  modes->lists = lists;
  const ObjectivePage pages[] = {
      {ModeButton::Challenges, Panel::ChallengeList, saved::Challenge, "CHALLENGES", kChallengeLevels, challengeLevel,
       icon::kStar, kBlue},
      {ModeButton::Fuel, Panel::FuelList, saved::fuellevel, "FUEL RUN", kFuelLevels, fuelLevel, icon::kFuel, kOrange},
      {ModeButton::Crash, Panel::CrashList, saved::crashlevel, "CRASH", kCrashLevels, crashLevel, icon::kFlame,
       kDanger},
  };
  // The click handlers are given the kind and the index, not the page, because this table ends
  // with the function.
  for (const ObjectivePage& page : pages) addObjectiveList(scene, lists, page);
  addRaceLists(scene, lists);
}

}  // namespace cc
