/*
 * Gives the presenter its screens for notices, adverts and achievements. Notices go to one board
 * made up front, while the advert and the achievements are built when called for, each on a canvas
 * of its own.
 */
#include "content/screens/service_screens.h"

#include "content/kit/ui.h"
#include "content/screens/poster.h"
#include "core/saved_keys.h"
#include "core/scene_index.h"
#include "platform/bridge/presenter.h"
#include "services/notice_board.h"

namespace cc {
namespace {

// Above every canvas of the game.
constexpr int kAchievementsOrder = 800;
// Higher than the achievements, so an advert covers them too.
constexpr int kAdOrder = 2000;

Presenter::AdCard buildAdCard(std::function<void()> close) {
  const Ui ui("AdCard", kAdOrder);
  ui.image(posterOf(sceneIndex::kNight), vec2(0)).stretch().blocking();
  ui.tag("STAND-IN AD", Style::Primary, {190, 40}).at(anchor::kTopLeft, {theme::kMargin, -theme::kMargin});
  ui.image(sprites::logo(), {550, 220}).at(0, 170);
  ui.roundButton("ad.close", icon::kClose, 64)
      .at(anchor::kTopRight, {-theme::kMargin, -24})
      .key(Key::Back)
      .silent()
      .onClick(std::move(close));

  const Widget panel = ui.panel({780, 170}).at(anchor::kBottom, {0, 56});
  const Ref<Image> ring = panel.gauge(116, theme::kGold, 10, 360).at(-280, 0);
  const Ref<Text> count = panel.number("", 60).named("ad.countdown").at(-280, 0);
  panel.heading("YOUR REWARD IS ON ITS WAY").at(anchor::kLeft, {200, 36});
  panel.label("This card stands in for a video advert.").color(theme::kPale).at(anchor::kLeft, {202, -10});
  panel.label("Closing it early earns nothing.").color(theme::kMuted).at(anchor::kLeft, {202, -40});

  // The caller drives this with the time left and the share watched. Rounding up shows 5 for 4.2
  // seconds, and 0 not before the time is over.
  return {ui.object(), [=](float secondsLeft, float fractionWatched) {
            count->text = std::to_string(int(std::ceil(secondsLeft)));
            ring->setFillAmount(fractionWatched);
          }};
}

// The figures are read once, as the dialog is built.
void showAchievements() {
  const Ui ui("Achievements", kAchievementsOrder);
  const Dialog dialog = ui.dialog("achievements", "ACHIEVEMENTS");
  dialog.message(fmt::format("Challenges won: {}\nDrag races won: {}\nTotal score: {}", saved::AWARDSCOMPLETED.get(),
                             saved::RACESCOMPLETED.get(), saved::TotalScore.get()));
  // The dialog is made anew at each opening, so closing destroys its whole canvas.
  dialog.button("achievements.close", "CLOSE", Style::Primary).onClick([ui] { destroy(ui.object()); });
  dialog.root->setActive(true);
}

}  // namespace

void addServiceScreens() {
  const auto board = newObject("Notices")->add<NoticeBoard>();
  board->show = showToast;
  // The notice callback holds on to the board, so it must not go with the scene it was made in.
  keepAcrossLoads(board->object());

  Presenter& presenter = engine().system<Presenter>();
  presenter.notice = [board](const std::string& text) { board->post(text); };
  presenter.adCard = [](std::function<void()> close) {
    Presenter::AdCard card;
    // The card leaves through a captured reference, which needs assemble to run the lambda before
    // it returns.
    assemble([&] { card = buildAdCard(close); });
    return card;
  };
  presenter.achievements = [] { assemble(showAchievements); };
}

}  // namespace cc
