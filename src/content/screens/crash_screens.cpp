/*
 * Builds the crash banner and the revive offer and hands their widgets to the game-over panel,
 * whose methods answer the buttons. The banner lies in the overlays and the offer in the menus;
 * both start hidden. The stamp and the time bar are functions that set their own starting state,
 * so they can be played again. The panel must exist before either builder runs, and the banner
 * needs the options component too.
 */
#include "content/kit/ui.h"
#include "content/scenes/run_parts.h"
#include "content/sounds/sounds.h"
#include "core/game_over_panel.h"
#include "core/options_handler.h"
#include "platform/audio/audio_source.h"
#include "platform/render/painter.h"
#include "platform/tween/tween_animation.h"

namespace cc {
namespace {

using namespace theme;

const vec2 kLetterSize{104, 150};
constexpr float kBannerY = 250;

std::vector<Sprite> spell(std::string_view word, Color top, Color bottom) {
  std::vector<Sprite> letters;
  for (const char letter : word) {
    const auto paint = [=](Painter& painter, vec2 size) {
      painter.text(std::string(1, letter), {size.x / 2 - 4, 128}, 148, Font::Heading, 0.5f).color(kInk).strokeKeep(12);
      // strokeKeep leaves the letter's path in place, so the gradient covers the inner half of the
      // ink and an edge shows outside it.
      painter.linearGradient({0, 30}, {0, 128}, {{0, top}, {1, bottom}}).fill();
    };
    // The word is part of the key because CRASH and BUSTED both have an S, in different colours.
    letters.push_back(
        spriteOf({.key = fmt::format("run.{}.{}", word, letter), .paint = paint, .shape = kLetterSize, .margin = 16}));
  }
  return letters;
}

// The letters drop onto the screen and land with a thud.
void addStamp(Widget letters) {
  const auto speaker = letters->add<AudioSource>();
  letters->add<TweenAnimation>([letters, speaker](TweenAnimation&) {
    letters->setLocalScale(vec3(2.6f));
    // InBack draws back a little before it closes in, and the thud waits for completion so that it
    // falls on the landing.
    return tween::scale(letters, vec3(1), QJ_GameOverPanel::kLettersSeconds)
        .ease(Ease::InBack)
        .onComplete(speaker, [speaker] { speaker->playOneShot(clip(Sound::Stamp)); });
  });
}

void addTimeLeft(Widget box) {
  const Widget bar = box.bar({560, 14}, kOrange, kGold).at(0, 42);
  const auto drain = [fill = bar.get<Image>()](TweenAnimation&) {
    fill->setFillAmount(1);
    // Linear easing makes the bar's length the share of the offer that is left: half full means
    // half of kOfferSeconds. Running out only empties the bar; nothing is closed from here.
    return tween::value(fill, 1, 0, QJ_GameOverPanel::kOfferSeconds, [fill](float left) { fill->setFillAmount(left); })
        .ease(Ease::Linear);
  };
  // Starts the drain again whenever the offer is shown.
  bar->add<TweenAnimation>(drain)->playOnEnable = true;
}

}  // namespace

void addCrashBanner(RunScene& scene) {
  QJ_GameOverPanel& panel = *scene.gameOver;
  const Widget layer(scene.overlays);
  panel.collisionImage =
      layer.image(sprites::banner(rgb(0xC01030)), {1200, 150}).named("CrashBackdrop").at(0, kBannerY);
  panel.collisionImage->setEnabled(false);
  scene.options->crashImage = panel.collisionImage;

  const Widget banner = layer.group("CrashBanner", {640, 150}).at(0, kBannerY).hidden();
  panel.bannerLetters = banner;
  addStamp(banner);
  panel.CrashSprite = spell("CRASH", rgb(0xFFF0A0), kOrange);
  panel.BustedSprite = spell("BUSTED", kWhite, kCyan);
  const Widget row = banner.row(-6);
  // The row is laid out with BUSTED, the longer word: six images, one more than CRASH needs.
  for (const Sprite& letter : panel.BustedSprite) panel.CrashText.push_back(row.image(letter, kLetterSize));
  // The offer is brief, so the player is told that it is coming.
  banner.heading("Get ready to revive!", 28).outline().at(0, -102);
}

void addReviveOffer(RunScene& scene) {
  using Panel = QJ_GameOverPanel;
  Panel& panel = *scene.gameOver;
  const Widget box =
      Widget(scene.menus).card({680, 270}, kBlue).named("ReviveOffer").at(anchor::kBottom, {0, 36}).hidden();
  panel.reviveDialog = box;
  const auto chime = box->add<AudioSource>();
  chime->clip = clip(Sound::Notice);
  chime->playOnEnable = true;

  box.heading("KEEP DRIVING?", kTitleText).at(0, 90);
  addTimeLeft(box);
  // The free and the coin button share one place, so they are meant to be shown one at a time.
  // Centred at -104 and 370 wide, they reach from -289 to 81, which is where the ad button, 210
  // wide at 186, begins.
  const auto mainButton = [box](std::string name, std::string text) {
    return box.mainButton(std::move(name), std::move(text)).size({370, 96}).at(-104, -36);
  };
  panel.freeReviveBtn = mainButton("revive.free", "FREE REVIVE")
                            .withIcon(icon::kHeart)
                            .onClick(scene.gameOver, &Panel::FreeReviveBtnFunction);
  panel.ReviveCoin = mainButton("revive.coins", fmt::format("REVIVE FOR {}", Panel::kRevivePrice))
                         .withIcon(sprites::silverCoin())
                         .onClick(scene.gameOver, &Panel::DetectCoinOnRevive);
  panel.playAdButton = box.button("revive.ad", "WATCH AD", Style::Cyan)
                           .size({210, 96})
                           .at(186, -36)
                           .withIcon(icon::kVideo)
                           .onClick(scene.gameOver, &Panel::WatchVideoAD);
  panel.CancelButton = box.roundButton("revive.cancel", icon::kClose)
                           .at(anchor::kTopRight, {-12, -12})
                           .key(Key::Back)
                           .onClick(scene.gameOver, &Panel::OnCancelReviveEndless);
  panel.revivePanelReasonTxt = box.label("").named("revive.reason").color(kDanger).at(0, -110);
}

}  // namespace cc
