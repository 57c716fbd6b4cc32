#include "platform/ui/rect_transform.h"

#include "platform/ui/canvas.h"
#include "platform/ui/text_layout.h"

namespace cc {
namespace {

// An object without a rectangle of its own has its parent's.
Rect rectOf(Ref<Object> object) {
  if (!object || object->get<Canvas>()) return {Canvas::size() / -2.f, Canvas::size() / 2.f};
  const Ref<RectTransform> own = object->get<RectTransform>();
  return own ? own->rect() : rectOf(object->parent());
}

void placeChildren(Ref<Object> object) {
  const Rect area = rectOf(object);
  if (const Ref<Layout> layout = object->get<Layout>()) {
    layout->arrange(area);
    return;
  }
  for (const Ref<Object>& child : object->children()) {
    if (const Ref<RectTransform> rect = child->get<RectTransform>()) child->setAnchorOffset(rect->anchorWithin(area));
  }
}

void placeDescendants(Ref<Object> object) {
  placeChildren(object);
  for (const Ref<Object>& child : object->children()) {
    if (child->activeSelf() && child->childCount() > 0) placeDescendants(child);
  }
}

void placeAncestors(Ref<Object> object) {
  if (!object->parent()) return;
  placeAncestors(object->parent());
  placeChildren(object->parent());
}

// The room that a child takes in a row or a column: a nested block, or a text of no set width, takes what it needs.
Rect roomFor(const RectTransform& item, const Rect& area) {
  Rect room = item.rectWithin(area);
  if (const Ref<Layout> nested = item.get<Layout>()) return nested->arrange(room);
  if (const Ref<Text> text = item.get<Text>(); text && room.size().x == 0) {
    const Rect words = TextLayout(*text, room).bounds();
    room = {{words.min.x, room.min.y}, {words.max.x, room.max.y}};
  }
  return room;
}

// Where each of a run of cells starts, and after the last of them the length of the run.
std::vector<float> startsOf(const std::vector<float>& lengths, float gap) {
  std::vector<float> starts{0};
  for (const float length : lengths) starts.push_back(starts.back() + length + gap);
  starts.back() -= gap;
  return starts;
}

}  // namespace

Rect RectTransform::rect() const { return rectWithin(rectOf(object()->parent())); }

Rect RectTransform::rectWithin(const Rect& parent) const {
  const vec2 extent = size + parent.size() * (anchorMax - anchorMin);
  return {-extent * pivot, extent * (1.f - pivot)};
}

vec2 RectTransform::anchorWithin(const Rect& parent) const {
  return parent.min + parent.size() * glm::mix(anchorMin, anchorMax, pivot);
}

Rect Layout::arrange(Rect area) const {
  std::vector<Ref<RectTransform>> items;
  for (const Ref<Object>& child : object()->children()) {
    const Ref<RectTransform> item = child->get<RectTransform>();
    if (item && child->activeSelf()) items.push_back(item);
  }
  if (items.empty()) return area;

  std::vector<Rect> rooms;
  const size_t across = columns > 0 ? size_t(columns) : items.size();
  std::vector<float> widths(std::min(across, items.size())), heights((items.size() + across - 1) / across);
  for (size_t i = 0; i < items.size(); ++i) {
    const vec2 extent = rooms.emplace_back(roomFor(*items[i], area)).size();
    widths[i % across] = std::max(widths[i % across], extent.x);
    heights[i / across] = std::max(heights[i / across], extent.y);
  }
  const std::vector<float> lefts = startsOf(widths, gap.x), tops = startsOf(heights, gap.y);
  const vec2 block{lefts.back(), tops.back()};

  if (fitsWidth || fitsHeight) {
    const Ref<RectTransform> own = get<RectTransform>();
    if (fitsWidth) own->size.x = block.x + 2 * padding.x;
    if (fitsHeight) own->size.y = block.y + 2 * padding.y;
    area = own->rect();
  }

  const vec2 corner = area.min + padding + (area.size() - 2.f * padding - block) * alignment;
  for (size_t i = 0; i < items.size(); ++i) {
    const vec2 cell{widths[i % across], heights[i / across]};
    const vec2 cellCorner = corner + vec2(lefts[i % across], block.y - tops[i / across] - cell.y);
    items[i]->object()->setAnchorOffset(cellCorner + (cell - rooms[i].size()) * alignment - rooms[i].min);
  }
  return area;
}

void layOut(Ref<Object> object) {
  placeAncestors(object);
  placeDescendants(object);
}

}  // namespace cc
