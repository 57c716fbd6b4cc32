/*
 * Builds the layers of the interface out of widgets. A screen is a switched-off root with a body
 * that fills it; an overlay dims the root, a page paints the body, and a dialog turns an overlay's
 * body into a framed box with a title and a row of buttons. A toast stands apart: it makes a
 * canvas of its own and destroys it once it has faded.
 */
#include "content/kit/ui.h"

#include "platform/tween/tween.h"

namespace cc {
namespace {

using namespace theme;

constexpr float kDialogHeader = 78;
constexpr float kDialogFooter = 108;
constexpr float kDialogInset = 40;

Ref<Object> newCanvas(std::string name, int sortingOrder) {
  const Ref<Object> root = newObject(std::move(name));
  root->add<Canvas>()->sortingOrder = sortingOrder;
  return root;
}

}  // namespace

Widget Dialog::button(std::string name, std::string text, Style style) const {
  return buttons.button(std::move(name), std::move(text), style);
}

// The text box is what the header, footer and insets leave, moved up by half of what the footer
// has over the header. In a 620 x 340 dialog that is 540 x 154, centred 15 above the middle. The
// body's size must be a real length here, so it can't be a stretched one.
Widget Dialog::message(std::string text) const {
  const vec2 room = body.get<RectTransform>()->size - vec2(2 * kDialogInset, kDialogHeader + kDialogFooter);
  return body.label(std::move(text), 24).named("message").wrap(room).at(0, (kDialogFooter - kDialogHeader) / 2);
}

Widget Dialog::closeButton(std::string name) const {
  return body.roundButton(std::move(name), icon::kClose).at(anchor::kTopRight, {-11, -11});
}

Ui::Ui(std::string canvasName, int sortingOrder) : Widget(newCanvas(std::move(canvasName), sortingOrder)) {}

Screen Ui::screen(std::string name) const {
  const Widget root = group(std::move(name)).hidden();
  return {root, root.group("body")};
}

Screen Ui::overlay(std::string name) const {
  const Screen dimmed = screen(std::move(name));
  dimmed.root->add<Image>()->color = kDimming;
  // Comes after the dimming Image, or blocking() would add a clear one first.
  dimmed.root.blocking();
  return dimmed;
}

Screen Ui::page(std::string name, std::string title) const {
  const Screen page = screen(std::move(name));
  page.body->add<Image>()->sprite = sprites::pageBackdrop();
  page.body.blocking();
  if (!title.empty()) {
    const Widget heading = page.body.heading(std::move(title), 42).named("title").shadow();
    heading.at(anchor::kTopLeft, {kMargin + 26, -kTopBarHeight - 14});
    page.body.image(sprites::slant(), {15, 36}).color(kCyan).at(anchor::kTopLeft, {kMargin, -kTopBarHeight - 22});
  }
  return page;
}

Dialog Ui::dialog(std::string name, std::string title, vec2 size) const {
  const Screen box = overlay(std::move(name));
  // at() ends the stretch that screen() gave the body, so size() sets a true size and not a
  // difference from the parent's.
  box.body.at(anchor::kCenter).size(size)->add<Image>()->sprite = sprites::dialogFrame();
  const Widget heading =
      box.body.heading(std::move(title)).named("title").at(anchor::kTop, {0, -16}).stretchX(80).shadow();
  return {box, heading, box.body.row(20).named("buttons").at(anchor::kBottom, {0, 30})};
}

void showToast(std::string text, float seconds) {
  constexpr int kAboveScreens = 20000;
  constexpr float kFadeSeconds = 0.25f, kWidthPerLetter = 11, kWidest = 1100;
  static Ref<Object> showing;
  destroy(showing);

  const Ui toast("Toast", kAboveScreens);
  showing = toast.opacity(1).object();
  keepAcrossLoads(showing);
  // Worked out before the text is moved into its label. A text of 40 bytes gives 560; from 90 on
  // the width stays at 1100.
  const vec2 size{std::min(kWidthPerLetter * float(text.size()) + 120, kWidest), 60};
  const Widget plate = toast.image(sprites::plate(Style::Secondary), size).at(anchor::kBottom, {0, 24});
  plate.icon(icon::kInfo).color(kCyan).at(anchor::kLeft, {24, 0});
  plate.label(std::move(text)).named("toast").color(kWhite).wrap(size - vec2(96, 8)).at(18, 0);
  // The callback keeps its own handle on this toast, because `showing` is shared and moves on to
  // the next one.
  tween::fade(toast.get<CanvasGroup>(), 0, kFadeSeconds)
      .delay(seconds)
      .unscaled()
      .onComplete(showing, [root = showing] { destroy(root); });
}

}  // namespace cc
