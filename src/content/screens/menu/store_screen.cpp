/*
 * Builds the store page, its magic box tab and the dialog that shows an opened prize. addStore
 * creates one StorePanel, and the helpers fill its fields with the widgets it has to change later;
 * the buttons call back into it. The prize kind is the index that ties the pieces together: the
 * looks, the cards on the tab and the panels and texts of the dialog are all filled in the same
 * order.
 */
#include "content/screens/menu/shell_screens.h"
#include "content/screens/results/reward_widgets.h"
#include "menu/store_panel.h"
#include "platform/tween/tween_animation.h"

namespace cc {
namespace {

using namespace theme;

const vec2 kCardSize{300, 300};

// The tab uses both fields, the dialog only the picture, since its text is a label of its own.
struct PrizeLook {
  Sprite picture;
  std::string title;
};

// By prize kind, from the decal.
std::array<PrizeLook, MagicBoxPrize::kKinds> prizeLooks() {
  // The position in this list is the prize kind, so a row moved here changes the picture and title
  // of that kind on the tab and its picture in the dialog. The array's length is fixed by kKinds:
  // if that grows without a new row, the last kind gets an empty title.
  return {{{sprites::voucher(icon::kDecal, kViolet), "FREE DECAL"},
           {sprites::voucher(icon::kRims, kCyan), "FREE RIMS"},
           {sprites::voucher(icon::kPaint, kOrange), "FREE PAINT"},
           {sprites::voucher(icon::kWrench, kGreen), "FREE UPGRADE"},
           {sprites::goldCoins(), "COIN BAG"}}};
}

// Returns the group as well as the picture in it, in the order of the card's fields. Whatever is
// added to the root later, such as a title, is shown and hidden along with the picture.
StorePanel::Card addCard(const Widget& parent, const Sprite& picture, float side) {
  const Widget root = parent.group("prize", vec2(side));
  return {root, root.image(picture, side)};
}

// The box, its count and the fill that runs up to it.
void addCount(const Widget& tab, Ref<StorePanel> store) {
  const Widget side = tab.group("count", {520, 470}).at(anchor::kLeft, {40, -10});
  side.shine(360, kViolet).at(0, 90);
  side.image(sprites::magicBox(), 230).at(0, 90).pulsing(1.04f);
  store->noOfMBObtainedTxt = side.number("0/10", 46).named("magicbox.count").shadow().at(0, -60);

  // The bar runs from 0 to 1, so it takes a share and not a count: 4 boxes of the 10 named in the
  // text are 0.4.
  const Widget track = side.bar({440, 30}, kViolet, kCyan, StorePanel::kBoxesForAPrize).ranged(0, 1).at(0, -110);
  store->mb_RewardSlider = track;
  // The glow's centre travels from -260 to 260 while the bar ends at -220 and 220, so each sweep
  // starts and stops beyond the ends. Clipping hides what sticks out.
  const Widget shine = track.group("shine").clipped();
  store->mb_scollRectShine = shine.image(sprites::glow(), {140, 60}).color(withAlpha(kWhite, 0.6f)).additive();
  store->mb_scollRectShine
      ->add<TweenAnimation>([](TweenAnimation& self) {
        // The start is set inside the callback, so a sweep that begins anew sets out from the left
        // end and not from where the last one was stopped.
        self.object()->setLocalPosition({-260, 0, 0});
        return tween::moveLocal(self.object(), tween::kX, 260, self.duration).loops(-1);
      })
      ->playOnEnable = true;

  store->mb_HeadingTxt =
      side.label("Pick up 10 magic boxes on the road to open this prize.", 22).color(kPale).wrap({460, 60}).at(0, -170);
  // Lies on the same spot as the heading above and starts hidden, so the two must be switched in
  // turn or they print over each other.
  store->mb_CongratulationsTxt = side.label("Prize collected! Your next prize waits for the next ten boxes.", 22)
                                     .color(kGold)
                                     .wrap({460, 60})
                                     .at(0, -170)
                                     .hidden();
}

// The prize that the next claim pays: one voucher card, or the coin bag, with the coins beside it.
void addPrize(const Widget& tab, Ref<StorePanel> store) {
  constexpr float kPrizeY = 60;  // high enough that the claim button and its glow stay clear of the prize's title
  const Widget card = tab.card({520, 470}, kGold).at(anchor::kRight, {-40, -10});
  card.caption("NEXT PRIZE", kGold).at(anchor::kTop, {0, -22});
  const Widget cards = card.group("cards", kCardSize).at(-80, kPrizeY);
  const auto looks = prizeLooks();
  for (int kind = 0; kind < MagicBoxPrize::kKinds; ++kind) {
    // The store keeps the card and the local copy serves to add the title. All the kinds lie on
    // one spot inside the group, so a prize is picked by switching the roots, and the title goes
    // with its card.
    const StorePanel::Card prize = store->mb_Rewards01Cards[kind] = addCard(cards, looks[kind].picture, 220);
    Widget(prize.root).heading(looks[kind].title, 28).shadow().at(anchor::kBottom, {0, -46});
  }
  const Widget coins = card.column(20).at(anchor::kRight, {-44, kPrizeY});
  // The holder keeps the coin's slot in the column, whatever happens to the card inside it. The
  // caption is returned too because the gold one is kept and can be rewritten later; the silver
  // one is complete at once, as its amount is a constant.
  const auto coin = [&](const Sprite& picture, std::string text) {
    const Widget holder = coins.group("coin", {120, 130});
    const StorePanel::Card shown = addCard(holder, picture, 96);
    // Lifts the picture to make room for the caption: 96 high and raised by 16, it spans -32 to 64
    // in a holder that spans -65 to 65, which leaves 33 below it.
    Widget(shown.root).at(0, 16);
    const Widget caption = holder.caption(std::move(text), kPale).at(anchor::kBottom, {0, 0});
    return std::pair{shown, caption};
  };
  const auto [gold, goldCaption] = coin(sprites::goldCoins(), "GOLD");
  store->mb_RewardGoldCoin = gold;
  store->mb_RewardGoldTxt = goldCaption.get<Text>();
  store->mb_RewardSilverCoin = coin(sprites::silverCoins(), fmt::format("{} SILVER", MagicBoxPrize::kSilver)).first;
  // Starts hidden, and is handed to the store so that it can be shown when there is something to
  // claim.
  store->mb_ClaimRewardBtn = card.mainButton("magicbox.claim", "CLAIM")
                                 .withIcon(icon::kGift)
                                 .at(anchor::kBottom, {0, 26})
                                 .pulsing(1.04f)
                                 .silent()
                                 .onClick(store, &StorePanel::ClaimMagicBox)
                                 .hidden();
}

void addMagicBoxTab(const MenuScene& scene, const Widget& content, Ref<StorePanel> store) {
  // The tab is a screen nested in the page's content, so it is a panel of its own to the menu and
  // yet disappears with the store page.
  const Screen tab = Ui(content).screen("magic box");
  scene.menu->setPanel(Panel::MagicBoxTab, tab);
  addCount(tab.body, store);
  addPrize(tab.body, store);
}

void addRewardDialog(const MenuScene& scene, Ref<StorePanel> store) {
  const Dialog dialog = scene.popUps.dialog("magicbox", "MAGIC BOX OPENED", {720, 430});
  scene.menu->setPanel(Panel::MagicBoxReward, dialog);
  // The rays turn about the prize's picture.
  constexpr float kPictureLeft = 35, kPictureSide = 190, kShineSide = 300;
  // Half the difference in size is taken off the left offset so that both share a centre: 35 +
  // (190 - 300) / 2 = -20, so the rays span -20 to 280 and the picture 35 to 225, each about 130.
  dialog.body.shine(kShineSide, kViolet).at(anchor::kLeft, {kPictureLeft + (kPictureSide - kShineSide) / 2, 10});
  const auto looks = prizeLooks();
  for (int kind = 0; kind < MagicBoxPrize::kKinds; ++kind) {
    // One hidden panel for each kind, with its picture and its own empty text, all on one spot.
    // The store fills the text and shows the panel of the kind that was won.
    const Widget panel = dialog.body.group("reward").hidden();
    popsIn(panel.image(looks[kind].picture, kPictureSide).at(anchor::kLeft, {kPictureLeft, 10}));
    store->mb_RewardsText[kind] = panel.label("", 24).named("magicbox.reward").wrap({400, 170}).at(110, 10);
    store->mb_RewardPanels[kind] = panel;
  }
  dialog.button("magicbox.close", "COLLECT", Style::Primary)
      .withIcon(icon::kTick)
      .onClick(store, &StorePanel::CloseMagicBoxRewardPanel);
}

}  // namespace

void addStore(MenuScene& scene) {
  const Ref<StorePanel> store = scene.addFeature<StorePanel>();
  store->storeBadge = scene.main.storeBadge;
  const Screen page = scene.overPages.page("store");
  scene.menu->setPanel(Panel::Store, page);

  const Widget titles = page.body.group("titles", {600, 50}).at(anchor::kTopLeft, {kMargin + 26, -kTopBarHeight - 14});
  for (const std::string title : {"STORE", "MAGIC BOX"}) {
    // Both titles stand on the same anchor and start hidden; the first, STORE, is switched on
    // below. The order of the list is the index by which a title is chosen: 0 for STORE, 1 for
    // MAGIC BOX.
    store->storeSelectedTxt.push_back(titles.heading(title, 42).shadow().at(anchor::kLeft).hidden());
  }
  store->storeSelectedTxt.front()->setActive(true);

  // The button starts with the first look; the store holds both so that it can swap the picture on
  // magicBoxBtn.
  store->storeSelectionImgs = {sprites::panel(0.92f), sprites::plate(Style::Cyan)};
  // Beside the title, clear of the wallets' changes, which drop out under the top bar on the right.
  constexpr float kTabLeft = 330;
  const Widget tab = page.body.hotspot("store.magicbox", {260, kSmallestControl})
                         .at(anchor::kTopLeft, {kMargin + kTabLeft, -kTopBarHeight - 12})
                         .onClick(store, &StorePanel::GoToMagicBoxPanel);
  store->magicBoxBtn = tab.image(store->storeSelectionImgs[0], {260, kSmallestControl});
  tab.icon(icon::kBox).at(anchor::kLeft, {26, 0});
  tab.label("MAGIC BOX").at(12, 0);

  const Widget content = page.body.group("content", {1200, 520}).at(0, kCentreBelowTopBar - 30);
  addMagicBoxTab(scene, content, store);
  addRewardDialog(scene, store);
}

}  // namespace cc
