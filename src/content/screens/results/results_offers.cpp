/*
 * Builds the extras that the results can bring up: the upgrade offer, the rating prompt, the share
 * offer and the level-up page. Each builder lays out its widgets, stores references to them in the
 * results or in a component of its own, and binds the buttons to methods of those objects. The
 * upgrade offer and the rating prompt start hidden. addShareOffer needs results->shareButton to
 * exist already, as it adds a click handler to it.
 */
#include "content/screens/garage/thumbnails.h"
#include "content/screens/results/results.h"
#include "content/screens/results/reward_widgets.h"
#include "garage/car_table.h"
#include "garage/saved_looks.h"
#include "rewards/double_money.h"
#include "rewards/rate_us.h"
#include "rewards/results_screen.h"
#include "rewards/upgrade_offer.h"
#include "services/service_table.h"
#include "services/share_network.h"

namespace cc {
namespace {

using namespace theme;

// Opaque and blocking, as it lies over the logo or the day's goals.
Widget addSuggestionCard(const Widget& place, Color accent) {
  const Widget card = popsIn(place.image(sprites::rounded(14), 0).color(kInk).stretch().blocking());
  card.image(sprites::card(accent), 0).stretch();
  return card;
}

// The saved choice of car, paint and decal is read once, when the card is built. The paintwork
// image is tinted with the saved paint while the details are left untinted, and the two share a
// size and a place so that they line up.
void addCarPicture(const Widget& card) {
  const vec2 size{330, 110};
  const int car = selectedCarIndex();
  const CarStyle style = savedStyle(car);
  const thumbnails::Car picture = thumbnails::sideView(carTable().cars[car].body, style.decal);
  card.image(sprites::glow(), {440, 170}).color(withAlpha(kCyan, 0.35f)).additive().at(0, 6);
  card.image(picture.paintwork, size).color(style.paint).at(0, 14);
  card.image(picture.details, size).at(0, 14);
}

}  // namespace

void addUpgradeOffer(const Widget& place, Ref<GUI_GameOver> results) {
  const Widget page = place.group("UpgradeOffer").hidden();
  results->offerPanel = page;
  const auto offer = page->add<GamePlayOffers>();
  const Widget card = addSuggestionCard(page, kViolet);
  offer->upgradeCar = card;
  card.heading("NEED MORE SPEED?", 30).shadow().at(anchor::kTopLeft, {26, -16});
  addCarPicture(card);
  // One click reaches two objects, the results through GarageEvent and the offer through
  // UpgradeCar, while the close button reaches the offer alone.
  card.button("offer.upgrade", "UPGRADE CAR", Style::Violet)
      .size({290, 60})
      .at(anchor::kBottom, {0, 16})
      .withIcon(icon::kWrench)
      .onClick(results, &GUI_GameOver::GarageEvent)
      .onClick(offer, &GamePlayOffers::UpgradeCar);
  card.roundButton("offer.close", icon::kClose)
      .at(anchor::kTopRight, {-8, -8})
      .onClick(offer, &GamePlayOffers::CloseAd);
}

void addRatingPrompt(const Widget& place, Ref<GUI_GameOver> results) {
  const Widget card = addSuggestionCard(place, kGold).hidden();
  const auto prompt = results->rateUsPanel = card->add<GUI_RateUs>();
  prompt->gUI_GameOver = results;
  card.heading("ENJOYING THE RIDE?", 30).shadow().at(anchor::kTop, {0, -20});
  addRatingStars(card, prompt).at(0, 14);

  const Widget buttons = card.row(8).at(anchor::kBottom, {0, 22});
  const vec2 size{140, kSmallestControl};
  // The whole row is stored as laterButton, so showing or hiding that takes NEVER and LATER
  // together.
  const Widget declines = buttons.row(8).hidden();
  // NEVER and RATE both call DontAskAgain besides their second action; LATER is the one answer
  // that leaves it out.
  declines.button("rate.never", "NEVER")
      .size(size)
      .onClick(prompt, &GUI_RateUs::DontAskAgain)
      .onClick(prompt, &GUI_RateUs::LaterButton);
  declines.button("rate.later", "LATER").size(size).onClick(prompt, &GUI_RateUs::LaterButton);
  prompt->laterButton = declines;
  prompt->rateUsButton = buttons.button("rate.now", "RATE", Style::Green)
                             .size(size)
                             .hidden()
                             .onClick(prompt, &GUI_RateUs::DontAskAgain)
                             .onClick(prompt, &GUI_RateUs::RateButton);
}

void addShareOffer(const Widget& body, Ref<GUI_GameOver> results) {
  const Dialog dialog = Ui(body).dialog("ShareOffer", "DOUBLE YOUR SCORE");
  popsIn(dialog.body);
  // This component and the share script sit on the body, outside the dialog that they work with.
  const auto offer = body->add<DoubleMoney>();
  offer->doubleMoneyPanel = dialog;
  offer->shareScript = body->add<ShareNetwork>();
  offer->shareScript->link = serviceTable().storeLink;
  // addButtons makes this button without a click handler and it gets one here, so the buttons have
  // to be built first.
  Widget(results->shareButton).onClick(offer, &DoubleMoney::DoubleMoneyButton);

  dialog.body.image(sprites::doubleScore(), 120).at(anchor::kLeft, {50, 14});
  dialog.body.label("Share the game with a friend, and this run counts twice toward your total score.", 24)
      .wrap({380, 130})
      .at(70, 14);
  dialog.button("share.back", "NOT NOW").key(Key::Back).onClick(offer, &DoubleMoney::BackFromPanel);
  dialog.button("share.send", "SHARE", Style::Primary)
      .withIcon(icon::kShare)
      .onClick(offer, &DoubleMoney::ShareGameButton);
}

void addLevelUpPage(const Widget& body, Ref<GUI_GameOver> results) {
  const Screen page = Ui(body).overlay("LevelUp");
  results->screen04 = page;
  page.root.color(withAlpha(kInk, 0.94f));
  page.body.shine(620).at(0, 90);
  popsIn(page.body.image(sprites::star(), 210).at(0, 110));
  popsIn(page.body.heading("LEVEL UP!", 84).outline().at(0, -50));

  const Widget choices = page.body.row(20).at(0, -190);
  // Both choices go with this row, while failAdText is a child of the page body and so stays in
  // view when the row is hidden.
  results->MainXPPanel = choices;
  // The label takes its amount from kLevelUpSilver, so a change to that constant shows here too.
  results->playAdButton =
      choices.button("levelup.ad", fmt::format("WATCH AD: +{}", GUI_GameOver::kLevelUpSilver), Style::Cyan)
          .size({320, 76})
          .withIcon(sprites::silverCoin())
          .onClick(results, &GUI_GameOver::WatchVideoAD);
  choices.mainButton("levelup.claim", "CLAIM").onClick(results, &GUI_GameOver::ClaimXP);
  results->failAdText = page.body.label("").color(kDanger).at(0, -264);
}

}  // namespace cc
