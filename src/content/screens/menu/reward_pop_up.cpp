/*
 * Builds the congratulation pop-up shown when a reward is paid. One card holds two forms in the
 * same place: a generic one with a single picture and amount, and one with gold and silver side by
 * side. RewardPopUp receives the forms, texts and pictures, and its handler closes the panel.
 */
#include "rewards/reward_pop_up.h"
#include "content/screens/menu/shell_screens.h"

namespace cc {
namespace {

using namespace theme;

constexpr vec2 kCardSize{540, 430};

// By reward picture: gold, silver, NOS, fuel, lives, double score, two NOS.
std::vector<Sprite> rewardPictures() {
  // The position in this list is the reward picture's number, so the order must stay as it is. The
  // NOS bottle appears twice, at 2 and at 6, to give the double portion a number of its own.
  return {sprites::goldCoins(), sprites::silverCoins(), sprites::nos(), sprites::fuel(),
          sprites::life(),      sprites::doubleScore(), sprites::nos()};
}

Widget addForm(const Widget& card, Ref<RewardPopUp> popUp, int form) {
  const Widget holder = card.group(form == RewardPopUp::kGenericForm ? "generic" : "gold and silver", {480, 200});
  // The form's constant is its index in congratulationChilds. Both holders sit at the same spot,
  // so only one of them should be active at a time.
  popUp->congratulationChilds[form] = holder.at(0, 10);
  return holder;
}

void addGenericForm(const Widget& card, Ref<RewardPopUp> popUp) {
  const Widget form = addForm(card, popUp, RewardPopUp::kGenericForm);
  form.shine(300).at(0, 30);
  popUp->genericRewardImg = form.image(sprites::goldCoins(), 130).at(0, 20);
  popUp->genericRewardTxt = form.number("", 54).named("popup.amount").shadow().at(0, -74);
}

void addGoldAndSilverForm(const Widget& card, Ref<RewardPopUp> popUp) {
  const Widget form = addForm(card, popUp, RewardPopUp::kGoldAndSilverForm);
  // Lays out one pile, with the glow added first so that it lies behind the coins. At -120 and
  // 120, piles 120 wide each fill the middle of their half of the 480 form.
  const auto coins = [&](float x, const Sprite& pile, Color glow, std::string name) {
    form.shine(230, glow).at(x, 30);
    form.image(pile, 120).at(x, 34);
    return form.number("", 46).named(std::move(name)).shadow().at(x, -62);
  };
  popUp->congratulationGoldTxt = coins(-120, sprites::goldCoins(), kGold, "popup.gold");
  popUp->congratulationSilverTxt = coins(120, sprites::silverCoins(), kPale, "popup.silver");
}

}  // namespace

void addRewardPopUp(MenuScene& scene) {
  // The scene gets the reference at once, so screens built after this one can reach the pop-up.
  const Ref<RewardPopUp> popUp = scene.rewardPopUp = scene.addFeature<RewardPopUp>();
  popUp->rewardsSprites = rewardPictures();
  const Screen screen = scene.popUps.overlay("popup");
  scene.menu->setPanel(Panel::Congratulation, screen);

  const Widget card = screen.body.group("card", kCardSize).pivot(anchor::kCenter);
  // The frame goes in before everything else on the card, as later children are drawn over it.
  card.image(sprites::dialogFrame(), kCardSize);
  card.image(sprites::ribbon(kOrange), {470, 84}).at(anchor::kTop, {0, 34}).heading("CONGRATULATIONS", 34).shadow();
  popUp->congPanelPlayerName = card.label("", 22).named("popup.name").color(kCyan).at(anchor::kTop, {0, -80});
  addGenericForm(card, popUp);
  addGoldAndSilverForm(card, popUp);
  // Its foot at 110 clears the button below, which ends at 24 + 76 = 100.
  popUp->comeBackCongPanelTxt =
      card.caption("Come back tomorrow for the next day's reward", kMuted).at(anchor::kBottom, {0, 110});
  card.mainButton("popup.close", "COLLECT")
      .size({280, 76})
      .withIcon(icon::kTick)
      .at(anchor::kBottom, {0, 24})
      .silent()
      .onClick(popUp, &RewardPopUp::CloseCongratulationPanel);
}

}  // namespace cc
