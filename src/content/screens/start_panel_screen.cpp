/*
 * Builds the overlay that is shown before a race: today's goals, three boost cards, the free
 * booster's draw, a message line and the start button. addStartPanel creates the Panel component
 * first; the helpers then store the widgets they make in its fields, and most buttons call its
 * methods. The cards must exist before the draw is built, because its frame hops between them.
 * Pressing start hides the overlay, which brings the HUD back, and hands over to the countdown and
 * the options handler.
 */
#include <fmt/format.h>

#include "content/kit/ui.h"
#include "content/scenes/run_parts.h"
#include "content/sounds/sounds.h"
#include "core/options_handler.h"
#include "core/saved_keys.h"
#include "core/start_panel.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/animator.h"
#include "platform/tween/tween_animation.h"
#include "rewards/daily_goals.h"
#include "rewards/wallet_text.h"

namespace cc {
namespace {

using namespace anchor;
using namespace theme;
using Panel = QJ_StartPanel;

const vec2 kBoostCard{250, 330};
constexpr float kCardGap = 24;
constexpr float kDrawSeconds = 2.2f;
constexpr float kDrawStep = 0.12f;

struct BoostLook {
  const char* name;
  const char* title;
  const char* line;
  // A function rather than a sprite, so the table can be set up without loading pictures;
  // addBoostCard calls it when the card is built.
  Sprite (*picture)();
  Panel::Boost boost;
};

// The order matters: addStartPanel pairs entries 0, 1 and 2 with the panel's NOS, coins and
// pick-up fields, so a reordering has to be made there too.
const BoostLook kBoosts[] = {
    {"nos", "NOS", "A shot of NOS for the start", sprites::nos, Panel::kNos},
    {"coins", "DOUBLE COINS", "Every coin counts twice", sprites::doubleCoins, Panel::kDoubleCoins},
    {"life", "EXTRA LIFE", "One more knock to take", sprites::life, Panel::kExtraLife},
};

// One boost: its picture, a purchase for silver coins, an ad, and the ticks of a purchase and of the free draw.
Ref<Object> addBoostCard(Widget row, Ref<Panel> panel, const BoostLook& look, Ref<Object>& drawnTick) {
  const Widget card = row.card(kBoostCard, kCyan).named(fmt::format("StartBoost.{}", look.name));
  card.image(look.picture(), 110).at(0, 86);
  card.heading(look.title, 26).at(0, 10).width(220);
  card.caption(look.line, kMuted).at(0, -20).width(220);
  card.button(fmt::format("start.{}", look.name), fmt::format("{}", Panel::kPrice), Style::Primary)
      .size({200, 60})
      .at(0, -72)
      .withIcon(sprites::silverCoin())
      .onClick(panel, &Panel::OnPressCoinsButton, int(look.boost));
  // The panel field is chosen by boost, and the last branch takes whatever is neither NOS nor
  // double coins, so a fourth boost would overwrite PickUpADButton.
  const Widget ad = card.button(fmt::format("start.{}.ad", look.name), "FREE", Style::Cyan)
                        .size({200, 56})
                        .at(0, -136)
                        .withIcon(icon::kVideo)
                        .onClick(panel, &Panel::WatchVideoAD, int(look.boost));
  (look.boost == Panel::kNos           ? panel->NOSADButton
   : look.boost == Panel::kDoubleCoins ? panel->CoinADButton
                                       : panel->PickUpADButton) = ad;
  card.image(sprites::tick(), 64).named("Bought").at(kTopRight, {-8, -8}).hidden();
  // Returned through the reference parameter, so the caller decides which field holds it; the tick
  // above gets only its object name "Bought".
  drawnTick = card.image(sprites::tick(), 86).named("Drawn").at(0, 86).pulsing(1.15f).hidden();
  return card;
}

void addGoals(Widget body, Panel& panel) {
  const Widget box = body.card({380, 330}, kGold).at(kLeft, {40, 20});
  box.heading("TODAY'S GOALS", 28).at(kTop, {0, -22});
  const Widget list = box.column(10).at(0, -24);
  panel.StarSprite = sprites::star();
  panel.TickSprite = sprites::tick();
  for (int goal = 0; goal < kGoalsPerDay; ++goal) {
    const Widget row = list.group(fmt::format("Goal{}", goal), {340, 56});
    // Stars and texts are pushed in step, so the same index in both lists belongs to the same
    // goal.
    panel.goalsStars.push_back(row.image(sprites::star(), 40).at(kLeft, {4, 0}));
    panel.showDailyGoalsTxts.push_back(row.label("", 18).wrap({280, 50}).at(kLeft, {56, 0}));
  }
}

// The free booster's draw: a frame hops from boost to boost, then settles.
void addDraw(Widget body, Ref<Panel> panel, const std::vector<Ref<Object>>& cards) {
  // 22 units larger than a card both ways, 272 by 352, so a rim of 11 shows on each side.
  const Widget frame = body.image(sprites::frame(), kBoostCard + vec2(22)).color(kGold).hidden();
  const auto tick = frame->add<AudioSource>();
  tick->clip = clip(Sound::UnlockStep);
  AnimationClip draw{.length = kDrawSeconds};
  int step = 0;
  // Makes 19 hops, at 0, 0.12 and so on up to 2.16 seconds. The modulo wraps round the cards, so
  // step 3 is back on cards[0]; `cards` must not be empty.
  for (float t = 0; t < kDrawSeconds; t += kDrawStep, ++step) {
    const Ref<Object> card = cards[step % cards.size()];
    // The card's position is read when the event fires, not while the clip is being built, so the
    // frame goes to wherever the card stands by then.
    draw.events.push_back({t, [frame, card, tick] {
                             frame->setActive(true);
                             frame->setPosition(card->position());
                             tick->playOneShot(tick->clip);
                           }});
  }
  // Sits on the frame's parent, because the frame itself starts hidden and is only activated by
  // the first event.
  const auto animator = frame->parent()->add<Animator>();
  // Appended after the hops, so the events stay in order of time. The animator is switched off
  // before the panel is told that the draw is over.
  draw.events.push_back({kDrawSeconds, [frame, panel, animator] {
                           frame->setActive(false);
                           animator->setEnabled(false);
                           panel->OnCompleteAnimation();
                         }});
  animator->states["Draw"] = draw;
  animator->defaultState = "Draw";
  // Kept off until a draw is wanted, as "Draw" is the default state; the panel holds the animator
  // for that.
  animator->setEnabled(false);
  panel->drawAnimator = animator;
}

// The HUD, wallets and all, waits behind the panel until the race starts, so the two never show at once.
class HidesTheHud : public Component {
 public:
  Ref<Object> hud;

 private:
  void OnEnable() override { hud->setActive(false); }
  void OnDisable() override { hud->setActive(true); }
};

void addMessage(Widget body, Panel& panel) {
  const Widget message = body.group("StartMessage", {700, 40}).at(kBottom, {0, 150}).opacity(1).hidden();
  panel.ReasonText = message.heading("", 24).color(kDanger).outline();
  // Each run starts from full opacity, since the one before ended at 0. The text stays for 2.5
  // seconds and is gone after 2.9, on unscaled time, so a stopped game clock does not hold it up.
  message->add<TweenAnimation>([message](TweenAnimation&) {
    message.opacity(1);
    return tween::fade(message.get<CanvasGroup>(), 0, 0.4f).delay(2.5f).unscaled();
  });
}

}  // namespace

void addStartPanel(RunScene& scene) {
  const Screen screen = Ui(Widget(scene.menus)).overlay("StartPanel");
  // HidesTheHud uses `hud` without checking it, so it is set before the root is activated.
  screen.root->add<HidesTheHud>()->hud = scene.stats;
  screen.root->setActive(true);
  const auto panel = screen.body->add<Panel>();
  scene.options->StartPanelForEndlessOnly = screen;

  screen.body.heading("GET READY TO RACE", kTitleText).shadow().at(kTop, {0, -40});
  // The way out before the race, as the pause menu is the way out during it.
  screen.body.roundButton("start.menu", icon::kHome)
      .at(kTopLeft, {40, -36})
      .key(Key::Back)
      .onClick(scene.options, &QJ_OptionsHandler::MainMenu);
  screen.body.chip(sprites::silverCoin(), "")
      .at(kTopRight, {-40, -40})
      .part("value")
      ->add<WalletText>(saved::AWARDPOINTS);
  addGoals(screen.body, *panel);

  // Three cards of 250 and two gaps of 24 take up 798 units; the shift to the right leaves room
  // for the goals card.
  const Widget row = screen.body.row(kCardGap).at(190, 20);
  std::vector<Ref<Object>> cards;
  // Pointers to the panel's own fields, in the order of kBoosts, let addBoostCard write each tick
  // straight into the panel. The size must keep up with kBoosts, as the loop below indexes both.
  const std::array<Ref<Object>*, 3> drawn{&panel->NosTick, &panel->CoinsTick, &panel->PickUpTick};
  for (size_t i = 0; i < std::size(kBoosts); ++i) cards.push_back(addBoostCard(row, panel, kBoosts[i], *drawn[i]));
  panel->NOSPanel = cards[0];
  panel->CoinsPanel = cards[1];
  panel->PickUPPanel = cards[2];
  addDraw(Widget(screen.body), panel, cards);
  addMessage(screen.body, *panel);

  panel->FreeBoosterButton = screen.body.button("start.free", "FREE BOOSTER", Style::Cyan)
                                 .size({300, 80})
                                 .at(kBottom, {-250, 40})
                                 .withIcon(icon::kVideo)
                                 .onClick(panel, &Panel::WatchVideoAD, int(Panel::kFreeBooster));
  // The click comes after this function has returned, so the handler captures its own references
  // instead of `scene`.
  const Ref<QJ_OptionsHandler> options = scene.options;
  const Ref<Object> root = screen.root;
  screen.body.mainButton("start.go", "START")
      .size({360, 92})
      .at(kBottom, {220, 36})
      .withIcon(icon::kFlag)
      .onClick([options, root] {
        // Disabling the root runs HidesTheHud::OnDisable, which shows the HUD again for the race.
        root->setActive(false);
        options->countdown->setActive(true);
        options->OnPressStartButton();
      });
}

}  // namespace cc
