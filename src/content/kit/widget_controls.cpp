/*
 * Builds the widgets that take touches and connects them to their handlers. Most begin as a
 * picture or an empty group that clickable() names and turns into a Button; driving buttons,
 * sliders and text entries add a control of another kind. The pieces inside are found again by
 * name: withIcon() and iconSideFor() need a "label", and select() needs a "selected" in each
 * child. Those names are therefore part of how the methods work together.
 */
#include "content/kit/widget.h"
#include "content/sounds/sounds.h"
#include "platform/ui/text_layout.h"

namespace cc {
namespace {

using namespace theme;

constexpr float kLabelInset = 20;
constexpr float kKnobSide = 30;

Widget clickable(const Widget& widget, std::string name) {
  widget.named(std::move(name))->add<Button>()->clickSound = clip(Sound::Click);
  return widget;
}

// Call this before adding the label and icon, so that the plate is drawn beneath them. It stays
// hidden until select() or the screen shows it.
void addSelectedPlate(const Widget& control) {
  control.image(sprites::plate(Style::Cyan), 0).named("selected").stretch().hidden();
}

// Centres a button's icon and its label together.
void placeIcon(const Widget& button, const Widget& icon) {
  // The label gives up room on its left for the icon and the gap, while its right edge stays put.
  // With a 30 wide icon in a 220 button, 40 is taken: the label is inset by 40 a side and moved 20
  // right, so it runs from -50 to 90.
  constexpr float kIconGap = 10;
  const Widget label = button.part("label");
  const float taken = icon.get<RectTransform>()->size.x + kIconGap;
  label.stretch({kLabelInset + taken / 2, 0})->setLocalPosition({taken / 2, 0, 0});
  // Measured after the label has its final box, and from the label's centre, which is half of
  // `taken` right of the button's. The two halves cancel out, leaving half a gap to subtract
  // below. Words 80 wide start at -40 here and at -20 in the button; the icon's centre is at -45,
  // so it ends at -30, one gap before them, and the pair spans -60 to 60.
  const float left = TextLayout(*label.get<Text>(), label.get<RectTransform>()->rect()).bounds().min.x;
  icon.named("icon").at(left - kIconGap / 2, 0);
}

float iconSideFor(const Widget& button) { return button.part("label").get<Text>()->size * 1.15f; }

}  // namespace

// The widget's own object is the owner here, so the handler lasts as long as the widget does.
Widget Widget::onClick(std::function<void()> action) const {
  get<Button>()->clicked.subscribe(object_, std::move(action));
  return *this;
}

Widget Widget::onHold(std::function<void(bool)> action) const {
  // Both handlers need the action, so each takes a copy.
  get<Control>()->pressed.subscribe(object_, [action] { action(true); });
  get<Control>()->released.subscribe(object_, [action] { action(false); });
  return *this;
}

Widget Widget::onChange(std::function<void(float)> action) const {
  get<Slider>()->valueChanged.subscribe(object_, std::move(action));
  return *this;
}

Widget Widget::key(Key key) const {
  // Keys add up: a main button given another one still answers to Enter.
  get<Control>()->keys.push_back(key);
  return *this;
}

Widget Widget::silent() const {
  // Reaches every button below as well, so one call quiets a whole row of tabs.
  for (const Ref<Button>& button : object_->getAllInChildren<Button>(Search::IncludeInactive)) button->clickSound = {};
  return *this;
}

Widget Widget::disabled() const {
  get<Control>()->interactable = false;
  return *this;
}

Widget Widget::withIcon(char32_t glyph) const {
  // The glyph takes the label's colour, which keeps it dark on a gold button. A sprite, in the
  // overload below, keeps its own colours.
  placeIcon(*this, icon(glyph, iconSideFor(*this)).color(part("label").get<Text>()->color));
  return *this;
}

Widget Widget::withIcon(const Sprite& sprite) const {
  placeIcon(*this, image(sprite, iconSideFor(*this)));
  return *this;
}

Widget Widget::button(std::string name, std::string text, Style style) const {
  const bool isMain = style == Style::Primary;
  const Widget plate = clickable(image(sprites::plate(style), kButtonSize), std::move(name));
  plate.get<Button>()->disabledSprite = sprites::plate(Style::Disabled);
  const Widget words = plate.heading(std::move(text), 26).named("label").stretch({kLabelInset, 0});
  // Gold carries dark words with no shadow; the other styles keep the heading's white and get a
  // shadow to stand out.
  isMain ? words.color(kOnGold) : words.shadow();
  return isMain ? plate.key(Key::Enter) : plate;
}

Widget Widget::mainButton(std::string name, std::string text) const {
  const Widget plate = button(std::move(name), std::move(text), Style::Primary).size(kMainButtonSize);
  // The label is the first Text below the plate. It is stretched, so it has already followed the
  // new size and is 246 wide.
  plate.get<Text>()->size = 46;
  return plate;
}

Widget Widget::tile(std::string name, char32_t glyph, std::string text) const {
  const Widget plate = clickable(image(sprites::panel(0.92f), kTileSize), std::move(name));
  addSelectedPlate(plate);
  // stretchX() puts x back to 0, so the shift to the left has to come after it. The offsets agree
  // with kSkew: 24 below the middle leans about 4 left, and the icon's 11 above leans about 2
  // right.
  plate.label(std::move(text), kSmallText).named("label").at(0, -24).stretchX(12)->setLocalPosition({-4, -24, 0});
  plate.icon(glyph, 40).at(2, 11);
  return plate;
}

Widget Widget::roundButton(std::string name, char32_t glyph, float diameter) const {
  const Widget face = clickable(image(sprites::roundFace(kWhite), diameter), std::move(name));
  face.get<Button>()->pressedSprite = sprites::roundFace(kWhite, true);
  face.icon(glyph, diameter * 0.58f);
  return face;
}

Widget Widget::cardButton(std::string name, vec2 size, Color accent) const {
  const Widget face = clickable(card(size, accent), std::move(name));
  // Added before the caller's own contents, which are therefore drawn over the frame.
  face.image(sprites::frame(), 0).named("selected").stretch().color(kGold).hidden();
  return face;
}

// The whole 56 square is the button, though the paint is only 42 across. The ring is 54 wide and 3
// thick, which leaves a gap of 3 around the paint.
Widget Widget::swatch(std::string name, Color color) const {
  constexpr float kPaintSide = 42;
  const Widget area = hotspot(std::move(name), vec2(kSmallestControl));
  area.image(sprites::disc(), kPaintSide).color(color);
  area.image(sprites::gloss(), kPaintSide);
  area.image(sprites::ring(3), kSmallestControl - 2).named("selected").hidden();
  return area;
}

Widget Widget::tab(std::string name, std::string text) const {
  const Widget plate = clickable(image(sprites::panel(0.92f), {180, kSmallestControl}), std::move(name));
  addSelectedPlate(plate);
  plate.label(std::move(text)).named("label").stretch({14, 0}).color(kWhite);
  return plate;
}

Widget Widget::hotspot(std::string name, vec2 size) const { return clickable(group("", size), std::move(name)); }

Widget Widget::drivingButton(std::string name, char32_t glyph, std::string text, Color accent, float diameter) const {
  const Widget face = image(sprites::roundFace(accent), diameter).named(std::move(name));
  // A plain Control and not a Button: it reports being pressed and released through onHold(), and
  // has no click sound.
  face->add<Control>()->pressedSprite = sprites::roundFace(accent, true);
  if (text.empty()) {
    face.icon(glyph, diameter * 0.75f);
  } else {
    // With words the glyph shrinks and moves up to make room. At a diameter of 120 it is about 55
    // high and 11 above the middle, with the words 29 below; alone it is 90.
    face.label(std::move(text), kSmallText).named("label").at(0, -diameter * 0.24f).color(kWhite);
    face.icon(glyph, diameter * 0.46f).at(0, diameter * 0.09f);
  }
  return face;
}

Widget Widget::choice(const std::vector<Option>& options, std::function<void(int)> chosen, float optionWidth) const {
  const Widget tabs = row(0);
  for (int index = 0; const Option& option : options) {
    // The handler copies the row's handle, the callback and this tab's index, as it runs long
    // after this method has returned. The new tab is lit before `chosen` runs, so the callback may
    // select another one. Pressing the tab that is already lit calls it again, and `chosen` must
    // not be empty.
    tabs.tab(option.name, option.text).width(optionWidth).onClick([tabs, chosen, index] {
      tabs.select(index);
      chosen(index);
    });
    ++index;
  }
  return tabs.select(0);
}

Widget Widget::select(int index) const {
  // Each child must have a "selected" part, or part() throws. An index outside the row, such as
  // -1, leaves none lit.
  for (int i = 0; i < object_->childCount(); ++i) Widget(object_->child(i)).part("selected")->setActive(i == index);
  return *this;
}

Widget Widget::slider(std::string name, float width, float least, float most) const {
  const Widget area = group(std::move(name), {width, kSmallestControl});
  // Inset by half a knob at each end, so that the knob stays inside the area at both limits. A 300
  // wide slider has a 270 track.
  const Widget track = area.bar({0, 12}).stretchX(kKnobSide / 2);
  const Widget knob = track.image(sprites::disc(), kKnobSide).named("knob");
  knob.image(sprites::disc(), kKnobSide / 2).color(kBlue);

  const Ref<Slider> slider = area->add<Slider>();
  slider->minValue = least;
  slider->maxValue = most;
  // The track stands for its fill here: pictured() finds it as the first child, ahead of the knob
  // that was added later.
  slider->fill = track;
  slider->knob = knob;
  return area;
}

Widget Widget::textEntry(std::string name, std::string placeholder, float width) const {
  constexpr float kInset = 20;
  const Widget box = image(sprites::rounded(12), {width, 64}).named(std::move(name)).color(rgb(0x060B1C));
  box.image(sprites::frame(), 0).stretch().color(withAlpha(kCyan, 0.6f));
  box.icon(icon::kEdit, 26).at(anchor::kRight, {-kInset, 0}).color(kMuted);
  // The value and its placeholder share one place and width. At 420 the text runs from 20 to 360,
  // and the pencil takes 374 to 400.
  const auto line = [&](const Widget& text) { return text.at(anchor::kLeft, {kInset, 0}).width(width - 4 * kInset); };

  const Ref<TextEntry> entry = box->add<TextEntry>();
  entry->display = line(box.heading("", kNumberText).named("value"));
  entry->placeholder = line(box.label(std::move(placeholder), 22).named("placeholder").color(withAlpha(kMuted, 0.7f)));
  return box;
}

}  // namespace cc
