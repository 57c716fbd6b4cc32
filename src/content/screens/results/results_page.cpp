/*
 * Builds the results page of a run and joins its widgets to a GUI_GameOver. addResults creates
 * that object first and passes it to the helpers, which store references to rows, counters, cards
 * and buttons in it. The rows, the total, the button bar and the multiplier start hidden and carry
 * their own entrance, a slide or a pop, that plays when they are shown. The order of building
 * matters: the share offer comes after the buttons because it adds a handler to one of them.
 */
#include "content/screens/results/results.h"
#include "content/screens/results/reward_widgets.h"
#include "content/sounds/sounds.h"
#include "core/game_over_panel.h"
#include "core/saved_keys.h"
#include "menu/animation/slide_animation.h"
#include "platform/audio/audio_source.h"
#include "rewards/count_animation.h"
#include "rewards/double_coins.h"
#include "rewards/results_screen.h"

namespace cc {
namespace {

using namespace theme;
using Results = Ref<GUI_GameOver>;

const vec2 kRowSize{692, 82};
constexpr float kRowsX = -260;
constexpr float kFirstRowY = 207;
// Rows are 82 high, so this pitch leaves gaps of 8, and the four figures are centred at 207, 117,
// 27 and -63. The last row ends at -104; the total card, 122 high and centred at -176, begins at
// -115, which leaves 11 between them.
constexpr float kRowPitch = 90;
constexpr float kButtonsY = -300;

struct Figure {
  // Becomes part of the widget names, as in results.distance and results.distance.coins; the title
  // is what the player reads.
  const char* name;
  const char* title;
  const char* unit;
  char32_t glyph;
  Color color;
};

// Entry i dresses results->rows[i] in addResults, so the order here decides which figure a row
// stands for, and the table needs at least RunPayout::kRows entries.
const Figure kFigures[] = {{"distance", "Distance", "km", icon::kRoad, kBlue},
                           {"closecalls", "Close Calls", "", icon::kBolt, kOrange},
                           {"highspeed", "High Speed", "s", icon::kSpeed, kViolet},
                           {"wrongway", "Wrong Way", "s", icon::kTwoWay, kDanger}};

Ref<CountAnimation> counter(const Widget& text, std::string name) {
  return text.named(std::move(name))->add<CountAnimation>();
}

// Hides the widget and sets the slide to start when it is enabled, so whoever shows the widget
// also starts the motion.
Widget slidesIn(const Widget& widget, SlideAnimation::SlideFrom side) {
  const auto slide = widget.hidden()->add<SlideAnimation>();
  slide->slideFrom = side;
  slide->actWhenEnabled = true;
  slide->playSound = false;
  return widget;
}

Ref<AudioSource> addSound(Ref<Object> parent, Sound sound) {
  const auto source = newAudioSource(parent, {.name = "Sound", .clip = clip(sound)});
  // Lets the sound play while the audio listener is paused.
  source->ignoreListenerPause = true;
  return source;
}

void addHeader(RunScene& scene, const Widget& body, Results results) {
  body.image(sprites::slant(), {18, 50}).color(kCyan).at(anchor::kTopLeft, {kMargin, -26});
  const Widget line = body.row(28).at(anchor::kTopLeft, {kMargin + 32, -16});
  line.get<Layout>()->alignment = anchor::kLeft;
  const char* heading = scene.mode == GameMode::Endless ? "G a m e   O v e r" : "R e s u l t s";
  // The scene and the results hold the same label, so text set through one replaces text set
  // through the other.
  scene.headingLabel = results->headingText = line.heading(heading, 56).named("results.heading").shadow();
  scene.resultsNote = line.label("", 22).named("results.note").color(kGold).width(330).align(Text::Align::Left);
  addWallets(body);
}

GUI_GameOver::Row addRow(const Widget& page, const Figure& figure, float y) {
  const Widget plate = slidesIn(page.panel(kRowSize).at(kRowsX, y), SlideAnimation::SlideFrom::Left);
  GUI_GameOver::Row row{.root = plate};
  row.icon = plate.image(sprites::token(figure.glyph, figure.color), 62).at(anchor::kLeft, {24, 0});
  row.title = plate.label(figure.title, 26).color(kWhite).at(anchor::kLeft, {102, 0});
  row.value =
      plate.number("", 42).named(fmt::format("results.{}", figure.name)).at(anchor::kRight, {-250, 0}).width(150);
  // The value's box ends at 692 - 250 = 442 from the left of the plate and the unit begins at 692
  // - 242 = 450, so the unit follows the number with a gap of 8.
  row.unit = plate.label(figure.unit).color(kMuted).at(anchor::kLeft, {kRowSize.x - 242, -7});

  const Widget bonus = popsIn(plate.group("bonus", {160, 50}).at(anchor::kRight, {-26, 0})).hidden();
  bonus.image(sprites::goldCoin(), 36).at(anchor::kRight);
  // The coin of 36, a gap of 10 and this width of 114 fill the group's 160.
  const Widget coins = bonus.number("0", 36).color(kGold).at(anchor::kRight, {-46, 0}).width(114);
  row.bonus = bonus;
  row.bonusCount = counter(coins, fmt::format("results.{}.coins", figure.name));
  return row;
}

void addTotal(const Widget& page, Results results) {
  const Widget card = page.card({kRowSize.x, 122}, kGold).at(kRowsX, -176);
  results->totalRow = popsIn(card).hidden();
  const Widget pile = card.group("pile", vec2(120)).at(anchor::kLeft, {20, 0});
  pile.shine(200).opacity(0.7f);
  pile.image(sprites::goldCoins(), 104);
  card.heading("COINS EARNED", 34).at(anchor::kLeft, {156, 0}).shadow();
  const Widget total = card.number("0", 84).color(kGold).shadow().at(anchor::kRight, {-30, 0}).width(240);
  results->totalMoneyCount = counter(total, "results.total");
  // The shower belongs to the page and not to the card, so the card's pop does not scale the
  // falling coins.
  results->coinShower = addCoinShower(page).at(-20, -176);
}

void addScore(const Widget& page, Results results) {
  const Widget card = popsIn(page.card({kResultsSlotSize.x, 112}, kCyan).at(kResultsSlotPlace.x, 192));
  card.label("SCORE").color(kCyan).at(anchor::kTopLeft, {26, -10});
  results->scoreCount =
      counter(card.number("0", 66).shadow().at(anchor::kBottomLeft, {24, 2}).width(280), "results.score");
  card.caption("ALL RUNS", kMuted).at(anchor::kRight, {-26, 8});
  results->totalScoreText =
      card.number("").color(kPale).named("results.totalscore").at(anchor::kRight, {-26, -22}).width(160);
}

void addExperience(const Widget& slot, Results results) {
  const Widget card = slot.card({kResultsSlotSize.x, 84}).at(anchor::kTop);
  // The level is read once, as the page is built, and no reference to this heading is kept.
  card.heading(fmt::format("LEVEL {}", saved::PLAYERLEVEL.get(1)), 24).at(anchor::kLeft, {26, 14});
  card.label("XP").color(kCyan).at(anchor::kRight, {-26, 12});
  results->experiencePointsGainedText = card.number("0").named("results.xp").at(anchor::kRight, {-60, 14});
  results->xpFillBar = card.bar({448, 12}).at(0, -20);
  results->xpFillBar->setFillAmount(0);
}

void addMultiplier(const Widget& bar, Results results) {
  const Widget button = bar.button("results.double", "", Style::Green).size({330, 76}).at(78, 0);
  const auto ad = button->add<DoubleCoins>();
  results->doubleCoinsButton = popsIn(button.onClick(ad, &DoubleCoins::WatchVideoAD)).hidden();
  button.icon(icon::kVideo, 44).at(anchor::kLeft, {24, 0});
  results->bonusText = button.heading("", 44).named("results.multiplier").shadow().at(anchor::kLeft, {76, 0});
  button.image(sprites::goldCoin(), 36).at(anchor::kRight, {-26, 0});
  results->doubleMoneyCount =
      counter(button.number("0", 38).shadow().at(anchor::kRight, {-70, 0}).width(116), "results.offer");
  ad->playAdButton = button;
  // A child of the bar and not of the button, so the reason can stay in view while the button is
  // hidden.
  ad->reason = bar.caption("", kDanger).named("results.reason").at(78, -49);
}

void addButtons(RunScene& scene, const Widget& page, Results results) {
  const Widget bar = page.group("Buttons", {1216, 90}).at(0, kButtonsY);
  results->bottomButtons = slidesIn(bar, SlideAnimation::SlideFrom::Buttom);
  bar.button("results.menu", "MENU")
      .size({190, 68})
      .at(anchor::kLeft)
      .withIcon(icon::kHome)
      .key(Key::Back)
      .onClick(results, &GUI_GameOver::MainMenuButton);
  // Left without a click handler here: addShareOffer adds one through this reference.
  results->shareButton =
      bar.button("results.share", "SHARE").size({190, 68}).at(anchor::kLeft, {198, 0}).withIcon(icon::kShare);
  addMultiplier(bar, results);
  const Widget again = bar.mainButton("results.again", "Play Again").size({340, 88}).at(anchor::kRight).pulsing(1.03f);
  scene.nextRace = results->playAgain = again.onClick(results, &GUI_GameOver::PlayAgainButton);
}

}  // namespace

void addResults(RunScene& scene) {
  const Screen screen = Ui(Widget(scene.menus)).page("Results");
  const Results results = scene.gameOver->gameOverPanel = screen.root->add<GUI_GameOver>();
  results->slideSound = addSound(screen, Sound::LabelSlide);
  results->levelUpSound = addSound(screen, Sound::LevelUp);
  results->iconImage = {sprites::token(icon::kStar, kOrange), sprites::token(icon::kGears, kViolet),
                        sprites::token(icon::kFlag, kDanger)};
  addHeader(scene, screen.body, results);

  // The rows slide into these places, which keep the page from opening empty.
  for (int i = 0; i < RunPayout::kRows; ++i)
    screen.body.panel(kRowSize).at(kRowsX, kFirstRowY - kRowPitch * float(i)).opacity(0.3f);
  // Hiding works on two levels: the whole group, and inside it the row plates, the total and the
  // button bar. Showing the group brings in the score and the slot, while the others wait until
  // each is shown in its turn.
  const Widget page = screen.body.group("Figures").hidden();
  results->screen01 = page;
  for (int i = 0; i < RunPayout::kRows; ++i)
    results->rows[i] = addRow(page, kFigures[i], kFirstRowY - kRowPitch * float(i));
  addScore(page, results);

  const Widget slot = page.group("Slot", kResultsSlotSize).at(anchor::kCenter, kResultsSlotPlace);
  addExperience(slot, results);
  // Of the slot's height of 362, experience takes 84 at the top and the logo 266 at the bottom,
  // which leaves 12 between them.
  slot.group("Logo", {kResultsSlotSize.x, 266}).at(anchor::kBottom).image(sprites::logo(), {400, 160});

  addButtons(scene, page, results);
  addTotal(page, results);
  addRunGoals(scene, screen.body);
  // An offer or a prompt comes in over the whole of the day's goals, which show again once it is closed.
  const Widget suggestion = screen.body.group("Suggestion", kResultsSlotSize).at(anchor::kCenter, kResultsSlotPlace);
  addUpgradeOffer(suggestion, results);
  addRatingPrompt(suggestion, results);
  addShareOffer(screen.body, results);
  addLevelUpPage(screen.body, results);
  addCardReward(scene);
}

}  // namespace cc
