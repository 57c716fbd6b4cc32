/*
 * Builds the how-to-play page: a set of picture cards to swipe through and a numbered tab for
 * each. Everything follows from kPages, whose order is the order of the cards and tabs. A tab
 * sends its index to the ScrollView, and the view reports each turn through its callback, which
 * selects the matching tab, so swipes and taps stay in step.
 */
#include "content/screens/menu/mode_pictures.h"
#include "content/screens/menu/shell_screens.h"
#include "menu/animation/scroll_view.h"

namespace cc {
namespace {

using namespace theme;

struct GuidePage {
  ModeButton picture;
  const char* title;
  const char* words;
};

// The count is taken from the table, so a new entry gets its card, tab and "n / total" tag without
// further changes. Pictures are borrowed from the mode buttons and need not match the topic, as
// with the last page.
constexpr GuidePage kPages[] = {
    {ModeButton::Endless, "DODGE THE TRAFFIC",
     "Steer with the arrow buttons, the arrow keys or by tilting. Each car you run into costs a life; lose the last "
     "and the run ends, unless you revive."},
    {ModeButton::TrafficRace, "CLOSE CALLS PAY",
     "Pass a car by a hair for a close call. Speed, distance and close calls make your score and pay your coins."},
    {ModeButton::Challenges, "NOS AND PICK-UPS",
     "Drive over NOS bottles, then fire them with the NOS button or Space. Fire wheels, ghosts, shields and magnets "
     "help as well."},
    {ModeButton::Fuel, "THE PIT LANE",
     "In an endless run, about once a minute a pit stop closes the left lane. Pull in to restyle or upgrade your car, "
     "or to try another."},
    {ModeButton::Drag, "EVERY DAY",
     "Four daily goals, the daily reward and the lucky draw pay coins and more. Spend them in the garage, or on new "
     "worlds on the map."},
};

const vec2 kPageSize{560, 466};
constexpr float kPictureHeight = 250;
constexpr float kDotsY = -300;  // below the band in which a swipe turns the pages

// number counts from 1 and is only shown: the first of five cards reads "1 / 5".
Widget addPage(const Widget& parent, const GuidePage& page, int number) {
  const Widget card = parent.card(kPageSize, kCyan);
  card.image(modePicture(page.picture), {kPageSize.x - 20, kPictureHeight}).at(anchor::kTop, {0, -10});
  card.tag(fmt::format("{} / {}", number, std::size(kPages)), Style::Primary, {80, 32}).at(anchor::kTopLeft, {22, -22});
  card.heading(page.title, 34).shadow().at(anchor::kTop, {0, -kPictureHeight - 40});
  // The words get a box of 500 by 100 at the foot of the card, so longer texts in kPages need
  // checking against it.
  card.label(page.words, 21).color(kPale).wrap({kPageSize.x - 60, 100}).at(anchor::kBottom, {0, 22});
  return card;
}

}  // namespace

void addGuide(MenuScene& scene) {
  const Screen screen = scene.pages.page("guide", "HOW TO PLAY");
  scene.menu->setPanel(Panel::Guide, screen);
  const Widget pages = screen.body.group("pages", kPageSize).at(0, 10);
  const Ref<ScrollView> view = pages->add<ScrollView>();
  view->spaceBetweenProfileImages = 40;
  const Widget dots = screen.body.row(14).at(0, kDotsY);
  for (int index = 0; const GuidePage& page : kPages) {
    // The cards are not placed here; the view gets their rectangles in page order and the gap of
    // 40 to set between them.
    view->introImages.push_back(addPage(pages, page, index + 1).get<RectTransform>());
    dots.tab(fmt::format("guide.page.{}", index + 1), std::to_string(index + 1))
        .size(vec2(kSmallestControl))
        .onClick(view, &ScrollView::GoToDesiredPos, index);
    ++index;
  }
  // front() needs at least one card, so kPages must not be empty.
  view->cartoonWindow = view->introImages.front();
  // Holds its own copy of the row's handle, since the view calls this long after addGuide has
  // returned.
  view->turned = [dots](int page) { dots.select(page); };
  // Marks the first tab by hand, as no page has been turned yet.
  dots.select(0);
  screen.body.caption("Swipe the pages, or tap a number", kMuted).at(anchor::kBottomRight, {-kMargin, 34});
}

}  // namespace cc
