/*
 * Walks the enabled canvases from the lowest to the highest and flattens their object trees into a
 * list ordered from back to front. On the way down an object inherits its parent's rectangle,
 * clip, tint and touch flags, settles its own layout and placement, and is added when it has
 * something to show or touch. Touch queries then search the finished list from its end.
 */
#include "platform/ui/display_list.h"

#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"

namespace cc {
namespace {

constexpr float kSunkScale = 0.95f;
const Color kHeldTint{0.84f, 0.84f, 0.88f, 1};
const Color kHoverTint{1.22f, 1.22f, 1.22f, 1};
const Color kDisabledTint{0.62f, 0.64f, 0.7f, 0.85f};

Placement operator*(const Placement& outer, const Placement& inner) {
  return {outer.axes * inner.axes, outer(inner.origin)};
}

// Canvas units start at the centre with y upwards, hence the negative axis. A 1920 x 1080 window
// has scale 1.5 and origin (960, 540), so (0, 360) lands on the top edge.
Placement canvasToWindow() {
  const float scale = Canvas::pixelsPerUnit();
  return {glm::mat2(scale, 0, 0, -scale), Canvas::size() * scale / 2.f};
}

Placement onCanvas(const Object& object) { return {glm::mat2(object.basis()), vec2(object.position())}; }

bool isOpaque(const DisplayItem& item) {
  const auto* image = dynamic_cast<const Image*>(item.graphic);
  if (!image || image->color.a * item.tint.a < 1 || image->fill != Image::Fill::None) return false;
  if (image->material || image->additive || image->sprite.texture) return false;
  return item.placement.axes[0].y == 0 && (!image->sprite.drawing || image->sprite.drawing->opaque);
}

}  // namespace

// Gives the upright box around a turned rectangle: at scale 1, 100 x 40 turned by 90 degrees
// reaches 20 across and 50 down from the centre.
Rect Placement::boundsOf(const Rect& rect) const {
  const vec2 center = (*this)(rect.center()), half = rect.size() / 2.f;
  const vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
  return {center - reach, center + reach};
}

bool Placement::isPlain(float pixelsPerUnit) const {
  return glm::length(axes[0] - vec2(pixelsPerUnit, 0)) + glm::length(axes[1] - vec2(0, -pixelsPerUnit)) < 1e-3f;
}

Placement Placement::of(const Object& object) { return canvasToWindow() * onCanvas(object); }

Rect intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

// An object's enabled interface components, found in one pass.
struct DisplayList::Parts {
  RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;
  Control* control = nullptr;
  Layout* layout = nullptr;
  CanvasGroup* group = nullptr;
  Mask* mask = nullptr;
  Canvas* canvas = nullptr;

  explicit Parts(const Object& object) {
    for (const auto& component : object.components()) {
      const auto fits = [&]<class T>(T*& slot) { return !slot && (slot = dynamic_cast<T*>(component.get())); };
      if (!component->enabled() || fits(rect) || fits(graphic) || fits(control)) continue;
      if (!fits(layout) && !fits(group) && !fits(mask)) fits(canvas);
    }
  }
};

DisplayList::DisplayList(Purpose purpose, const Control* hovered)
    : purpose_(purpose),
      hovered_(hovered),
      fromCanvas_(canvasToWindow()),
      window_{vec2(0), glm::round(fromCanvas_.origin * 2.f)} {
  std::vector<Canvas*> canvases = LiveList<Canvas>::items;
  std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
  const vec2 half = Canvas::size() / 2.f;
  for (const Canvas* canvas : canvases) visit(*canvas->object(), {.rect = {-half, half}, .clip = window_}, {}, true);
}

// `item` comes in as the parent's, and `sinking` is the shrinking of a held control above.
void DisplayList::visit(Object& object, DisplayItem item, Placement sinking, bool arranged) {
  const Parts parts(object);
  if (parts.canvas && item.object) return;  // a nested canvas has a turn of its own
  item.object = &object;
  if (parts.rect && !parts.canvas) {
    // A parent with a layout has already placed this child; its anchors must not move it again.
    if (!arranged) object.setAnchorOffset(parts.rect->anchorWithin(item.rect));
    item.rect = parts.rect->rectWithin(item.rect);
  }
  if (parts.group) {
    item.tint.a *= clamp01(parts.group->alpha);
    // These flags can turn off on the way down, but not on again.
    item.interactable &= parts.group->interactable;
    item.touchable &= parts.group->blocksTouches;
  }
  if (parts.layout) item.rect = parts.layout->arrange(item.rect);
  const Placement unsunk = fromCanvas_ * onCanvas(object);
  // Drops the whole subtree. A flat placement has no inverse, which hit() would need.
  if (item.tint.a <= 0 || unsunk.isFlat()) return;
  item.placement = sinking * unsunk;

  auto* slider = dynamic_cast<Slider*>(parts.control);
  // Runs before the children are visited, so a fill or knob below is laid out with the present
  // value.
  if (slider) slider->showValue();
  if (const auto* entry = dynamic_cast<TextEntry*>(parts.control)) entry->showText();
  item.isControl = parts.control && !(slider && slider->readOnly);
  if (item.isControl) {
    item.control = parts.control;
    // showState() takes the centre from the placement above and may change `sinking`, so the
    // placement is worked out again afterwards.
    if (purpose_ == Purpose::Drawing && parts.control->showsState) showState(item, sinking);
    item.placement = sinking * unsunk;
  }

  auto* scroll = dynamic_cast<ScrollRect*>(parts.mask);
  if (scroll) item.scroll = scroll;
  // Intersects with the inherited clip, so nested masks can only narrow it.
  if (parts.mask) item.clip = item.visibleBounds();
  item.graphic = parts.graphic;
  item.stopsTouches = item.touchable && (item.isControl || scroll || (parts.graphic && parts.graphic->blocksTouches));
  if (item.graphic || item.isControl || scroll) add(item);

  for (int i = 0; i < object.childCount(); ++i) {
    Object& child = *object.child(i);
    if (child.activeSelf()) visit(child, item, sinking, parts.layout);
  }
}

void DisplayList::showState(DisplayItem& item, Placement& sinking) const {
  const Control& control = *item.control;
  if (!control.interactable) {
    item.tint *= kDisabledTint;
  } else if (control.isHeld()) {
    if (control.pressedSprite == Sprite{}) item.tint *= kHeldTint;
    // Shrinks about the control's centre in window pixels: with the centre at 200, a point at 300
    // moves to 295. The children inherit it.
    sinking = Placement{glm::mat2(kSunkScale), centerOf(item) * (1 - kSunkScale)} * sinking;
  } else if (&control == hovered_) {
    item.tint *= kHoverTint;
  }
}

void DisplayList::add(const DisplayItem& item) {
  // The clip starts as the window and only narrows, so an equal size means full cover. What came
  // before is then out of sight, but a list for touching may drop it only if this item stops
  // touches too.
  const bool fillsWindow = glm::distance(item.visibleBounds().size(), window_.size()) < 1;
  if (fillsWindow && isOpaque(item) && (item.stopsTouches || purpose_ == Purpose::Drawing)) {
    items_.clear();
    hidesScene_ = true;
  }
  items_.push_back(item);
}

const DisplayItem* DisplayList::hit(vec2 pixel) const {
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    if (!item->stopsTouches || isEmpty(item->clip) || !item->clip.contains(pixel)) continue;
    // Tested in the object's own space, so a turned rectangle is hit by its true shape.
    if (item->rect.contains(item->placement.toLocal(pixel))) return &*item;
  }
  return nullptr;
}

const DisplayItem* DisplayList::itemOf(const Control& control) const {
  // Children carry the control above them as well; isControl picks out its own item.
  const auto found =
      std::ranges::find_if(items_, [&](const auto& item) { return item.isControl && item.control == &control; });
  return found == items_.end() ? nullptr : &*found;
}

bool DisplayList::canPress(const DisplayItem& item) const {
  // Compares addresses, so the item must come from this very list.
  return item.isControl && item.interactable && item.control->interactable && hit(centerOf(item)) == &item;
}

}  // namespace cc
