/*
 * Builds the page where the player chooses a race mode: one large card, a grid of small ones, and
 * a bar with the traffic direction, a line of text and the continue button. The widgets are handed
 * to ModeSelection, which receives the clicks and holds the references. The kCards table drives
 * both the cards and the text in the bar, which follows the highlighted mode. The level lists are
 * added last and share the same ModeSelection.
 */
#include <span>

#include "content/screens/menu/level_screens.h"
#include "content/screens/menu/mode_pictures.h"
#include "content/screens/menu/shell_screens.h"
#include "menu/animation/event_listeners.h"

namespace cc {
namespace {

using namespace theme;

// The large card is as tall as two small ones and the gap between them: 2 * 204 + 16 = 424. Change
// one size and the other has to follow.
const vec2 kSmallCard{274, 204}, kLargeCard{340, 424};
constexpr float kCardGap = 16;

// One row of the table. The title goes on the card and the blurb into the bottom bar while the
// mode is highlighted. The endless row leaves its blurb empty because its card carries a text of
// its own.
struct ModeCard {
  ModeButton mode;
  const char* control;
  const char* title;
  char32_t glyph;
  const char* blurb;
};

// The first is the large one.
constexpr ModeCard kCards[] = {
    {ModeButton::Endless, "mode.endless", "ENDLESS", icon::kRoad, ""},
    {ModeButton::Challenges, "mode.challenges", "CHALLENGES", icon::kStar,
     "Thirty tests of nerve: stars, close calls, scores and the clock."},
    {ModeButton::Drag, "mode.drag", "DRAG RACE", icon::kGauge,
     "One rival, one straight. Time the launch and hit every shift."},
    {ModeButton::TrafficRace, "mode.traffic", "TRAFFIC RACE", icon::kTraffic,
     "Racers call you out on the open road. Outrun them through the traffic."},
    {ModeButton::Track, "mode.track", "TRACK RACE", icon::kFlag,
     "Three rivals, a closed track and a jump to the finish."},
    {ModeButton::Fuel, "mode.fuel", "FUEL RUN", icon::kFuel,
     "The tank is draining. Grab every can and go the distance."},
    {ModeButton::Crash, "mode.crash", "CRASH", icon::kFlame,
     "For once, hit the traffic: hunt down the marked vehicles."},
};

Widget addCard(const Widget& parent, const ModeCard& card, vec2 size, Ref<ModeSelection> modes) {
  const Widget button = parent.cardButton(card.control, size).onClick(modes, &ModeSelection::chooseMode, card.mode);
  // The size doubles as the switch between the two layouts, and exact comparison works because
  // callers pass the constants themselves. The title starts at 22 + text, so it clears the icon at
  // either scale: 64 on the large card, 48 on a small one.
  const float text = size == kLargeCard ? 42 : 26;
  button.image(modePicture(card.mode), size - 4.f);
  button.icon(card.glyph, text).color(kGold).at(anchor::kTopLeft, {14, -14});
  button.heading(card.title, text).at(anchor::kTopLeft, {22 + text, -11}).shadow();
  modes->modeButtonsObj[card.mode] = button;
  return button;
}

void addCards(const Widget& body, Ref<ModeSelection> modes) {
  // The frame fits its content exactly. Across: 340 for the large card, 22 for the wider gap, 3 *
  // 274 + 2 * 16 = 854 for the grid and 2 * 20 of padding make 1256. Down: 424 + 40 = 464.
  const Widget list = body.list("modes", {1256, 464}, 0, kCardGap).at(0, -12);
  const Widget content = list.part("content");
  content.get<Layout>()->padding = vec2(20);
  modes->modeSelctionScroll = list;
  const Widget endless = addCard(content, kCards[0], kLargeCard, modes);
  endless.label("Thread the traffic for as long as you dare.", 22).wrap({290, 60}).at(anchor::kBottom, {0, 20});
  modes->modeSelectedObj = endless.part("selected");
  content.get<Layout>()->gap.x = kCardGap + 6;  // the large card grows the most when it is chosen
  const Widget grid = content.grid(3, vec2(kCardGap));
  // The first row is skipped, as it is already the large card. The other six fill two rows of
  // three.
  for (const ModeCard& card : std::span(kCards).subspan(1)) addCard(grid, card, kSmallCard, modes);
}

void addBottomBar(const Widget& body, Ref<ModeSelection> modes) {
  const Widget bar = body.group("bottom bar", {1200, kMainButtonSize.y}).at(0, -292);
  modes->bottomBar = bar;

  const Widget ways = bar.row(24).at(anchor::kLeft, {16, 0});
  const Widget oneWay = ways.tab("mode.oneway", "ONE WAY").size({220, 64}).withIcon(icon::kDoubleUp);
  const Widget twoWay = ways.tab("mode.twoway", "TWO WAY").size({220, 64}).withIcon(icon::kTwoWay);
  // The position in this list is the value passed to SelectedTraffic and also the index in
  // wayButtons: 0 is one way, 1 is two way. Swapping the buttons here would swap their meaning.
  for (int way = 0; const Widget& button : {oneWay, twoWay}) {
    modes->wayButtons[way] = {button.onClick(modes, &ModeSelection::SelectedTraffic, way), button.part("selected")};
    ++way;
  }

  const Ref<Text> blurb = bar.label("", 24).named("mode.blurb").at(anchor::kLeft, {8, 0}).width(820);
  // The lookup has no fallback, so every mode that can be highlighted needs a row in kCards.
  modes->highlighted.subscribe(
      blurb, [blurb](ModeButton mode) { blurb->text = std::ranges::find(kCards, mode, &ModeCard::mode)->blurb; });
  bar.mainButton("mode.continue", "CONTINUE")
      .width(330)
      .at(anchor::kRight)
      .onClick(modes, &ModeSelection::ModeContinueButton);
}

}  // namespace

void addModeSelection(MenuScene& scene) {
  const Ref<ModeSelection> modes = scene.addFeature<ModeSelection>();
  scene.menu->object()->add<ModePhotographer>();
  const Screen page = scene.pages.page("modes", "CHOOSE YOUR RACE");
  scene.menu->setPanel(Panel::Modes, page);
  // Runs each time the page is enabled, not just once when it is built.
  page.root->add<EventListener>()->OnEnableListener.subscribe(modes, &ModeSelection::SelectedModeOnEnable);
  addCards(page.body, modes);
  addBottomBar(page.body, modes);
  addLevelLists(scene, modes);
}

}  // namespace cc
