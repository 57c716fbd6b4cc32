/*
 * Builds pictures, words and gauges as child objects with an Image or a Text on them. All text
 * goes through words(), and nearly all pictures through image(); larger pieces such as tags, chips
 * and banners combine the two. Bars and gauges are a faint track with a "fill" as its first child.
 * pictured() relies on that place and name to send a request for an Image to the fill, which is
 * how a Slider can be handed the whole widget.
 */
#include "content/kit/widget.h"
#include "platform/base/utf8.h"

// Pictures, words and gauges: the widgets that take no touches.
namespace cc {
namespace {

using namespace theme;

constexpr float kLineHeight = 1.25f;  // ems
// Mostly clear white, so the empty part of a bar or gauge takes on the colour of what is behind
// it.
const Color kTrack{1, 1, 1, 0.14f};

Widget words(const Widget& parent, std::string content, Font font, float size, Color color) {
  // The box has a height but no width: 26 gives 32.5 high and 0 wide, and the words spread from
  // the anchor until a width is set.
  const Widget widget = parent.group("text", {0, size * kLineHeight});
  const Ref<Text> text = widget->add<Text>();
  text->text = std::move(content);
  text->font = font;
  text->size = size;
  text->color = color;
  return widget;
}

}  // namespace

Widget Widget::image(const Sprite& sprite, vec2 size) const {
  const Widget picture = group("image", size);
  picture->add<Image>()->sprite = sprite;
  return picture;
}

Widget Widget::panel(vec2 size) const { return image(sprites::panel(), size).named("panel"); }
Widget Widget::card(vec2 size, Color accent) const { return image(sprites::card(accent), size).named("card"); }

Widget Widget::banner(std::string text, Color color) const {
  const Widget strip = image(sprites::banner(color), {900, 110}).named("banner");
  // Longer words shrink to fit 720, which keeps 90 free at each end of the strip.
  strip.heading(std::move(text), 60).named("label").width(720).shadow();
  return strip;
}

Widget Widget::shine(float side, Color color) const {
  const Widget light = group("shine", vec2(side));
  // The rays are an object of their own, so they can turn while the glow stays still.
  light.image(sprites::rays(), side).color(withAlpha(color, 0.6f)).additive().spinning();
  light.image(sprites::glow(), side * 0.7f).color(withAlpha(color, 0.6f)).additive();
  return light;
}

Widget Widget::heading(std::string text, float size) const {
  return words(*this, std::move(text), Font::Heading, size, kWhite);
}
Widget Widget::label(std::string text, float size) const {
  return words(*this, std::move(text), Font::Label, size, kPale);
}
Widget Widget::caption(std::string text, Color color) const { return label(std::move(text), kSmallText).color(color); }

Widget Widget::icon(char32_t glyph, float size) const {
  // Text holds UTF-8, so the single code point is encoded first. The square box replaces the usual
  // line height and puts the glyph in the middle of its size.
  return words(*this, utf8::encode({&glyph, 1}), Font::Icons, size, kWhite).named("icon").size(vec2(size));
}

Widget Widget::tag(std::string text, Style style, vec2 size) const {
  const Widget plate = image(sprites::plate(style), size).named("tag");
  // The words follow the tag's height, but never go below the smallest size allowed: 32 high gives
  // about 20, and anything under about 26 high gives 16.
  const Widget words = plate.heading(std::move(text), std::max(kSmallText, size.y * 0.62f)).named("label");
  words.stretch({size.y * 0.25f, 0}).color(style == Style::Primary ? kOnGold : kWhite);
  return plate;
}

Widget Widget::badge(std::string text) const {
  // Hangs 8 over the corner both ways. The pivot then goes to the centre without moving the dot,
  // so it would grow evenly on all sides.
  const Widget dot =
      image(sprites::disc(), 26).named("badge").color(kDanger).at(anchor::kTopRight, {8, 8}).pivot(anchor::kCenter);
  dot.image(sprites::gloss(), 26);
  dot.label(std::move(text), kSmallText).named("label").width(22).color(kWhite);
  return dot;
}

Widget Widget::chip(const Sprite& emblem, std::string text, float width) const {
  const Widget plate = panel({width, 42}).named("chip");
  plate.image(emblem, 32).named("icon").at(anchor::kLeft, {12, 0});
  // The number shrinks before it can reach the emblem. In a 170 wide chip it has 104, from 50 to
  // 154, and the emblem ends at 44.
  plate.number(std::move(text), 24).named("value").at(anchor::kRight, {-16, 0}).width(width - 66);
  return plate;
}

// Only the first child is looked at, so a bar's or gauge's fill must be added before anything
// else. Other widgets, and those with no children, answer with their own object.
Ref<Object> Widget::pictured() const {
  const Ref<Object> first = object_->childCount() > 0 ? object_->child(0) : nullptr;
  return first && first->name == "fill" ? first : object_;
}

Widget Widget::bar(vec2 size, Color from, Color to, int segments) const {
  const Widget track = image(sprites::barFill(kTrack, kTrack, segments), size).named("bar");
  // Stretched over the track, so the fill follows when the bar is resized later, as slider() does.
  // Both use the same number of segments, so their divisions line up.
  track.image(sprites::barFill(from, to, segments), size).named("fill").stretch().get<Image>()->fill =
      Image::Fill::FromLeft;
  return track;
}

Widget Widget::gauge(float diameter, Color color, float thickness, float sweepDegrees) const {
  const auto arc = [&](const Widget& parent, Color tint) {
    const Widget ring = parent.image(sprites::ring(thickness), diameter).color(tint);
    const Ref<Image> image = ring->get<Image>();
    image->fill = Image::Fill::Radial;
    image->fillSweepDegrees = sweepDegrees;
    // Half the sweep lies on either side of zero: 270 runs from -135 to 135 and leaves a gap of 90
    // opposite. A negative sweep starts at the other end and runs back. A full circle has no gap
    // to centre and starts at 0.
    image->fillStartDegrees = std::abs(sweepDegrees) < 360 ? -sweepDegrees / 2 : 0;
    return ring;
  };
  const Widget track = arc(*this, kTrack).named("gauge");
  arc(track, color).named("fill");
  return track;
}

Widget Widget::ranged(float least, float most) const {
  const Ref<Slider> slider = object_->add<Slider>();
  slider->readOnly = true;
  slider->minValue = least;
  slider->maxValue = most;
  // part() throws if the widget has no "fill", so this works on bars and gauges but not on a plain
  // picture.
  slider->fill = part("fill");
  return *this;
}

}  // namespace cc
