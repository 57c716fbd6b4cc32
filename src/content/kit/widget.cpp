/*
 * Places, styles and groups widgets by setting components on the object that each handle points
 * at. Modifiers act at once and return the same handle, so the order in a chain counts: at()
 * resets anchors, pivot and position, and whatever stretches or shifts a widget has to follow it.
 * The containers are child objects with a Layout, and a list is such a grid inside a ScrollRect.
 * Motion is left to a TweenAnimation that plays when the widget is enabled.
 */
#include "content/kit/widget.h"

#include "platform/tween/tween_animation.h"

// Placing, looks and containers.
namespace cc {
namespace {

constexpr float kListPadding = 8;  // room for the glow of a chosen item
constexpr float kThumbWidth = 4;
constexpr float kPulseSeconds = 0.55f;

// The pivot moves to the centre first, so that the widget turns or scales about its middle
// wherever at() has pinned it.
void animate(const Widget& widget, TweenAnimation::Make make) {
  widget.pivot(anchor::kCenter);
  assemble([&] { widget->add<TweenAnimation>(std::move(make))->playOnEnable = true; });
}

}  // namespace

Ref<RectTransform> Widget::rect() const { return object_->get<RectTransform>(); }

// Throws when there is no such part, so callers can chain on the result without testing it.
Widget Widget::part(std::string_view name) const {
  const Ref<Object> found = object_->find(name);
  if (!found) throw GameError(fmt::format("\"{}\" has no part \"{}\"", object_->name, name));
  return Widget(found);
}

// Anchors and pivot become the same point, which also undoes any stretch: size is a plain length
// again. With kTopRight and {-11, -11}, the widget's top right corner lies 11 left of the parent's
// and 11 below it.
Widget Widget::at(vec2 anchor, vec2 offset) const {
  rect()->anchorMin = rect()->anchorMax = rect()->pivot = anchor;
  object_->setLocalPosition({offset, 0});
  // An icon's glyph keeps its own alignment inside its square box; other text lines up with the
  // chosen side.
  if (const Ref<Text> text = object_->get<Text>(); text && text->font != Font::Icons) {
    text->align = Text::alignedAt(anchor);
    text->fromTop = anchor.y == 1;
  }
  if (const Ref<Layout> layout = object_->get<Layout>()) layout->alignment = anchor;
  return *this;
}

Widget Widget::size(vec2 size) const {
  rect()->size = size;
  return *this;
}

Widget Widget::width(float width) const { return size({width, rect()->size.y}); }

// With the anchors on opposite corners, size is the difference from the parent's, so an inset
// counts twice. {20, 0} in a 220 x 64 button gives 180 x 64. The anchors are set last because at()
// would bring them together again.
Widget Widget::stretch(vec2 inset) const {
  at(anchor::kCenter).size(-2.f * inset);
  rect()->anchorMin = vec2(0);
  rect()->anchorMax = vec2(1);
  return *this;
}

// Changes the horizontal placing alone: height, vertical anchor and y offset stay as at() left
// them, while any x offset is lost. An inset of 80 in a 620 wide dialog leaves 460.
Widget Widget::stretchX(float inset) const {
  rect()->anchorMin.x = 0;
  rect()->anchorMax.x = 1;
  rect()->pivot.x = 0.5f;
  object_->setLocalPosition({0, object_->localPosition().y, 0});
  return width(-2 * inset);
}

// The pivot is the bottom left corner, so the left and bottom margins are the position and all
// four together reduce the size.
Widget Widget::fill(float left, float right, float bottom, float top) const {
  at(anchor::kBottomLeft, {left, bottom}).size({-(left + right), -(bottom + top)});
  rect()->anchorMax = vec2(1);
  return *this;
}

// Moves the position by as much as the pivot moved within the box. A 26 wide badge going from its
// corner to its centre shifts by -13 each way, from 8 to -5. Set the size before this, since the
// shift depends on it. A child of a Layout isn't moved, as the Layout places it. The widget must
// have a parent.
Widget Widget::pivot(vec2 point) const {
  const vec2 shift = (point - std::exchange(rect()->pivot, point)) * rect()->size;
  const bool isArranged = bool(object_->parent()->get<Layout>());
  if (!isArranged) object_->setLocalPosition(object_->localPosition() + vec3(shift, 0));
  return *this;
}

Widget Widget::turned(float degrees) const {
  object_->setLocalEulerAngles({0, 0, degrees});
  return *this;
}

Widget Widget::named(std::string name) const {
  object_->name = std::move(name);
  return *this;
}

Widget Widget::hidden() const {
  object_->setActive(false);
  return *this;
}

Widget Widget::color(Color color) const {
  // Tints the first Graphic at or below the widget. For a bar that is the track, since only a
  // request for an Image is sent to the fill.
  get<Graphic>()->color = color;
  return *this;
}

Widget Widget::opacity(float alpha) const {
  // An existing group is reused, so a second call changes the opacity and doesn't add another
  // group.
  const Ref<CanvasGroup> group = object_->get<CanvasGroup>();
  (group ? group : object_->add<CanvasGroup>())->alpha = alpha;
  return *this;
}

Widget Widget::additive() const {
  get<Image>()->additive = true;
  return *this;
}

Widget Widget::clipped() const {
  object_->add<Mask>();
  return *this;
}

Widget Widget::blocking() const {
  // Touches are stopped by a Graphic, so a bare group gets a clear Image. Without it, the next
  // line would pick a Graphic further down.
  if (!object_->get<Graphic>()) object_->add<Image>()->color = Color(0);
  get<Graphic>()->blocksTouches = true;
  return *this;
}

Widget Widget::align(Text::Align align) const {
  get<Text>()->align = align;
  return *this;
}

Widget Widget::wrap(vec2 box) const {
  get<Text>()->overflow = Text::Overflow::Wrap;
  return size(box);
}

Widget Widget::shadow() const {
  get<Text>()->shadow = true;
  return *this;
}

Widget Widget::outline(Color color) const {
  get<Text>()->outline = color;
  return *this;
}

Widget Widget::spinning(float secondsPerTurn) const {
  animate(*this, [secondsPerTurn](TweenAnimation& self) {
    // A negative angle turns clockwise, and linear easing keeps the speed even where one turn
    // meets the next.
    return tween::spinLocal(self.object(), vec3(0), {0, 0, -360}, secondsPerTurn)
        .ease(Ease::Linear)
        .loops(Tween::kForever)
        .unscaled();
  });
  return *this;
}

Widget Widget::pulsing(float scale) const {
  animate(*this, [scale](TweenAnimation& self) {
    // Starts again from full size, or a pulse cut off midway would leave its scale as the new
    // starting point.
    self.object()->setLocalScale(vec3(1));
    return tween::scale(self.object(), vec3(scale), kPulseSeconds)
        .ease(Ease::InOutSine)
        .loops(Tween::kForever, Tween::Loop::Yoyo)
        .unscaled();
  });
  return *this;
}

Widget Widget::group(std::string name, vec2 size) const {
  const Ref<Object> child = object_->addChild(std::move(name));
  child->add<RectTransform>()->size = size;
  return Widget(child);
}

Widget Widget::group(std::string name) const { return group(std::move(name), vec2(0)).stretch(); }

// 0 columns means a single line sideways, however many children there are.
Widget Widget::row(float gap) const { return grid(0, vec2(gap)).named("row"); }
Widget Widget::column(float gap) const { return grid(1, vec2(gap)).named("column"); }

Widget Widget::grid(int columns, vec2 gap) const {
  const Widget block = group("grid", vec2(0));
  const Ref<Layout> layout = block->add<Layout>();
  layout->columns = columns;
  layout->gap = gap;
  // The block starts with no size and takes that of its contents.
  layout->fitsWidth = layout->fitsHeight = true;
  return block;
}

Widget Widget::list(std::string name, vec2 size, int columns, float gap) const {
  const bool sideways = columns == 0;
  const Widget view = group(std::move(name), size);
  // Pinned to the side where the items begin, so that content longer than the view runs off the
  // far end.
  const Widget content = view.grid(columns, vec2(gap)).named("content").at(sideways ? anchor::kLeft : anchor::kTop);
  content.get<Layout>()->padding = vec2(kListPadding);
  // The thumb belongs to the view and not to the content, so it neither scrolls with the items nor
  // takes a place among them.
  const Widget thumb =
      view.image(sprites::rounded(kThumbWidth / 2), sideways ? vec2(0, kThumbWidth) : vec2(kThumbWidth, 0));

  const Ref<ScrollRect> scroll = view->add<ScrollRect>();
  scroll->horizontal = sideways;
  scroll->content = content;
  scroll->thumb =
      thumb.named("thumb").at(sideways ? anchor::kBottom : anchor::kRight).color(withAlpha(theme::kCyan, 0.6f));
  return view;
}

}  // namespace cc
