/*
 * Builds the lucky draw overlay: a painted prize wheel, a side with the spin button, and a card
 * that shows the prize won. LuckyDraw handles the clicks, FortuneWheelManager holds the wheel's
 * parts, and the two are linked to each other. Wheel, glows and card go by one prize index, so
 * prizeLooks, the painted sectors and the manager's arrays must keep the same order. The card
 * watches its own showing and hiding, and swaps places with the spin prompt.
 */
#include "content/kit/brushes.h"
#include "content/screens/menu/shell_screens.h"
#include "menu/animation/event_listeners.h"
#include "rewards/fortune_wheel.h"
#include "rewards/lucky_draw.h"
#include "services/ads_manager.h"

namespace cc {
namespace {

using namespace theme;
using brush::darker;
using glm::radians;

constexpr float kWheelSide = 520;
constexpr float kItemRadius = 178;
// Nine sectors give 40 degrees each.
constexpr float kSector = 360.f / kWheelSectors;
constexpr vec2 kCardSize{210, 270};
constexpr float kWheelX = -250;
constexpr vec2 kSideSize{420, 520};

struct PrizeLook {
  Sprite picture;
  const char* text;
};

// By prize index, which sits 40 degrees further clockwise for each.
std::array<PrizeLook, kWheelSectors> prizeLooks() {
  // The wheel and the card both take their pictures and texts from here, so a prize looks the same
  // in both. Moving an entry changes what is shown for its index, not what is won.
  return {{{sprites::voucher(icon::kPaint), "PAINT"},
           {sprites::voucher(icon::kDecal), "DECAL"},
           {sprites::voucher(icon::kEngine), "ENGINE"},
           {sprites::silverCoins(), "3"},
           {sprites::token(icon::kCar, kViolet), "CAR"},
           {sprites::goldCoins(), "50 + 2"},
           {sprites::voucher(icon::kTune), "TUNING"},
           {sprites::goldCoins(), "100"},
           {sprites::voucher(icon::kRims), "RIMS"}}};
}

// Angles of the painter run clockwise from the right; prize 0 is at the top.
void wedge(Painter& painter, vec2 center, float radius, int prize) {
  // Prize 2 has its middle at -90 + 80 = -10 degrees and so runs from -30 to 10.
  const float middle = -90 + kSector * float(prize);
  painter.moveTo(center).arc(center, radius, middle - kSector / 2, middle + kSector / 2).close();
}

Sprite wheelFace() {
  return spriteOf(
      {.key = "lucky wheel",
       .paint =
           [](Painter& painter, vec2 size) {
             const vec2 c = size / 2.f;
             // At a side of 520 the radius is 246. The 14 left over hold the gold rim, whose
             // stroke is centred 7 further out.
             const float r = size.x / 2 - 14;
             const Color faces[] = {rgb(0x1F3F8F), rgb(0x16275A), rgb(0x2B5FC7)};
             for (int prize = 0; prize < kWheelSectors; ++prize) {
               wedge(painter, c, r, prize);
               // The three colours repeat in turn. Nine is a multiple of three, so the last sector
               // also differs from the first, which it touches.
               painter.radialGradient(c, r, {{0, darker(faces[prize % 3], 0.3f)}, {1, faces[prize % 3]}}).fill();
               // The boundary on the clockwise side of the sector, at -70 degrees for prize 0.
               // Drawing one side per sector gives nine lines without doubles.
               const float edge = -90 + kSector * (float(prize) + 0.5f);
               const vec2 way{std::cos(radians(edge)), std::sin(radians(edge))};
               painter.line({c, c + way * r}).color(withAlpha(kGold, 0.8f)).stroke(3);
             }
             painter.circle(c, r + 7).color(kGold).stroke(14);
             painter.circle(c, r + 7).color(darker(kGold, 0.5f)).stroke(2);
             // Eighteen bulbs, 20 degrees apart. The count is even, so the two colours still
             // alternate where the ring closes.
             for (int bulb = 0; bulb < 2 * kWheelSectors; ++bulb) {
               const float angle = radians(kSector / 2 * float(bulb));
               const vec2 at = c + vec2(std::cos(angle), std::sin(angle)) * (r + 7);
               painter.circle(at, 4.5f).color(bulb % 2 ? kWhite : rgb(0xFFF2B0)).fill();
             }
           },
       .shape = vec2(kWheelSide),
       .margin = 6});
}

// Paints the sector of prize 0 alone; addPrizes turns copies of it into place. The inset of 14 has
// to match wheelFace, or the glow would not cover its sector.
Sprite sectorGlow() {
  return spriteOf({.key = "lucky wheel sector",
                   .paint =
                       [](Painter& painter, vec2 size) {
                         const vec2 c = size / 2.f;
                         wedge(painter, c, size.x / 2 - 14, 0);
                         painter.radialGradient(c, size.x / 2, {{0, withAlpha(kGold, 0)}, {1, kGold}}).fill();
                       },
                   .shape = vec2(kWheelSide)});
}

Sprite pointer() {
  return spriteOf({.key = "lucky wheel pointer",
                   .paint =
                       [](Painter& painter, vec2 size) {
                         // fillKeep leaves the outline in place, so the stroke on the next line
                         // can follow it.
                         painter.polygon({{0, 0}, {size.x, 0}, {size.x / 2, size.y}}, 6).color(kDanger).fillKeep();
                         painter.color(kWhite).stroke(4);
                       },
                   .shape = {60, 70},
                   .margin = 4});
}

void addPrizes(const Widget& circle, Ref<FortuneWheelManager> wheel) {
  const auto looks = prizeLooks();
  for (int prize = 0; prize < kWheelSectors; ++prize) {
    const float clockwise = kSector * float(prize);
    // A positive turn is counter-clockwise, hence the minus. The glow has the size of the whole
    // wheel and turns about the wheel's centre, so the angle alone puts it on its sector.
    wheel->highlighterObj[prize] = circle.image(sectorGlow(), kWheelSide).additive().turned(-clockwise).hidden();
    // Widgets count y upwards, so sine gives x and cosine gives y for an angle taken clockwise
    // from the top. Prize 0 sits at (0, 178), prize 1 at about (114, 136).
    const vec2 place = vec2(std::sin(radians(clockwise)), std::cos(radians(clockwise))) * kItemRadius;
    const Widget item = circle.group(fmt::format("prize {}", prize), {110, 120}).at(place.x, place.y);
    // Turned by the same angle, so the top of the item points away from the hub.
    item.turned(-clockwise);
    wheel->selectedRewardObj[prize] =
        item.image(sprites::glow(), 150).color(withAlpha(kGold, 0.8f)).additive().hidden();
    item.image(looks[prize].picture, 66).at(0, 14);
    item.label(looks[prize].text, 17).color(kWhite).shadow().at(0, -36);
  }
}

// The stand keeps still and the circle inside it is the part handed over for turning. Face, glows
// and prizes belong to the circle and move with it; hub and pointer belong to the stand, are added
// later, and so lie on top.
Widget addWheel(const Widget& body, Ref<FortuneWheelManager> wheel) {
  const Widget stand = body.group("wheel", vec2(kWheelSide)).at(kWheelX, -24);
  stand.image(sprites::glow(), kWheelSide * 1.25f).color(withAlpha(kBlue, 0.5f)).additive();
  wheel->wheelParticales =
      stand.image(sprites::rays(), kWheelSide * 1.45f).color(withAlpha(kGold, 0.7f)).additive().spinning(8).hidden();
  const Widget circle = stand.group("circle", vec2(kWheelSide));
  circle.image(wheelFace(), kWheelSide);
  wheel->Circle = circle;
  addPrizes(circle, wheel);
  const Widget hub = stand.image(sprites::roundFace(kGold, true), 104);
  hub.icon(icon::kGift, 48).color(kOnGold);
  stand.image(pointer(), {52, 62}).at(anchor::kTop, {0, 34});
  return stand;
}

// The prompt beneath the heading steps aside while the card shows the prize in its place.
void addCard(const Widget& body, Ref<LuckyDraw> draw, Ref<FortuneWheelManager> wheel, Widget prompt) {
  const Widget card = body.group("reward card", kCardSize).pivot(anchor::kCenter).hidden();
  card.shine(kCardSize.y * 1.3f);
  card.image(sprites::rounded(12), kCardSize - vec2(8)).color(kInk);
  card.card(kCardSize, kGold);
  card.caption("YOU WON", kGold).at(anchor::kTop, {0, -18});
  const auto looks = prizeLooks();
  // The first prize's picture is a filler until the card is shown.
  const Widget picture = card.image(looks[0].picture, 110).at(0, 14);
  const Widget text = card.heading("", 30).shadow().at(0, -72).width(180);
  const Ref<EventListener> shown = card->add<EventListener>();
  // Runs when the card is switched on, so rewardIndex must be set before that and must lie within
  // looks. The lambda holds its own copy of looks, because the local one ends with this function.
  shown->OnEnableListener.subscribe(card.object(), [wheel, picture, text, looks, prompt] {
    picture.get<Image>()->sprite = looks[wheel->rewardIndex].picture;
    text.get<Text>()->text = looks[wheel->rewardIndex].text;
    prompt->setActive(false);
  });
  shown->OnDisableListener.subscribe(card.object(), [prompt] { prompt->setActive(true); });
  wheel->collectBtn = card.mainButton("wheel.collect", "COLLECT")
                          .size({230, 76})
                          .at(anchor::kBottom, {0, -96})
                          .silent()
                          .onClick(draw, &LuckyDraw::CollectLuckyDrawReward);
  draw->luckyDrawCard = card;
}

// Returns the prompt under the heading.
Widget addSpinSide(const Widget& body, Ref<LuckyDraw> draw, Ref<FortuneWheelManager> wheel) {
  // The heading hangs on the side itself and stays visible. The button, the hand and the notice
  // about missing ads hang on the prompt and vanish with it while the card is up.
  const Widget side = body.group("spin", kSideSize).at(270, -24);
  side.heading("LUCKY DRAW", 52).shadow().at(anchor::kTop, {0, -20});
  const Widget prompt = side.group("spin prompt", kSideSize);
  prompt.label("Watch a video to spin the wheel. Every sector wins!", 22)
      .wrap({380, 70})
      .align(Text::Align::Center)
      .at(anchor::kTop, {0, -96});
  const Widget spin = prompt.mainButton("wheel.spin", "SPIN").size({300, 96}).withIcon(icon::kVideo).at(0, -40);
  // The button goes to LuckyDraw, not straight to the wheel.
  spin.onClick(draw, &LuckyDraw::GetFreeCoins);
  wheel->TurnButton = spin;
  wheel->clickPlayAnim = prompt.image(sprites::hand(), 64).at(110, -112).pulsing(1.15f);
  draw->adNotAvailable =
      prompt.label(AdsManager::kNotAvailableText, 20).color(kDanger).at(anchor::kBottom, {0, 60}).hidden();
  return prompt;
}

}  // namespace

// The main panel has to exist already, because the last line attaches a click to its lucky draw
// tile. The reward pop-up is likewise taken from the scene at this point.
void addLuckyDraw(MenuScene& scene) {
  const Ref<LuckyDraw> draw = scene.addFeature<LuckyDraw>();
  draw->popUp = scene.rewardPopUp;
  const Screen screen = scene.overPages.overlay("luckydraw");
  scene.menu->setPanel(Panel::LuckyDraw, screen);
  const Ref<FortuneWheelManager> wheel = screen.body->add<FortuneWheelManager>();
  wheel->mainMenuObj = draw;
  draw->fortuneWheelManager = wheel;

  const Widget stand = addWheel(screen.body, wheel);
  wheel->referencePosition = stand;
  // The side comes before the card, because the card's listeners need the prompt.
  const Widget prompt = addSpinSide(screen.body, draw, wheel);
  addCard(screen.body, draw, wheel, prompt);
  scene.main.luckyDraw.onClick(draw, &LuckyDraw::GoToLuckyDraw);
}

}  // namespace cc
