#include "platform/ui/inspection.h"

#include "platform/ui/control.h"
#include "platform/ui/display_list.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text_layout.h"

namespace cc::inspection {
namespace {

const Text* wordsOf(const DisplayItem& item) {
  const auto* text = dynamic_cast<const Text*>(item.graphic);
  return text && text->font != Font::Icons && !text->text.empty() && text->color.a > 0 ? text : nullptr;
}

std::string labelOf(const Control* control, const DisplayList& list) {
  std::string label;
  for (const DisplayItem& item : list.items()) {
    const Text* text = item.control == control ? wordsOf(item) : nullptr;
    // The lit face of a tab repeats the words of the plain one.
    if (text && label != text->text) label += (label.empty() ? "" : " ") + text->text;
  }
  return label;
}

bool isEnabled(const DisplayItem& item) { return item.interactable && item.control->interactable; }

Aim aimAt(const Control& control) {
  const Ref<ScrollRect> scroll = control.object()->getInParent<ScrollRect>();
  if (scroll) scroll->reveal(control.object());

  const DisplayList list;
  const DisplayItem* item = list.itemOf(control);
  if (!item) return {.problem = "hidden"};
  const vec2 center = DisplayList::centerOf(*item);
  if (list.canPress(*item)) return {.point = center};
  if (isEmpty(item->clip) || !item->clip.contains(center)) return {.problem = "off screen"};
  if (!isEnabled(*item) || !item->touchable) return {.problem = "not interactable"};
  const DisplayItem* cover = list.hit(center);
  return {.problem = cover ? "covered by " + cover->object->name : "hidden"};
}

}  // namespace

std::vector<ControlInfo> controls() {
  const DisplayList list;
  std::vector<ControlInfo> found;
  for (const DisplayItem& item : list.items()) {
    if (!item.isControl || isEmpty(item.visibleBounds())) continue;
    found.push_back({item.object->name, labelOf(item.control, list), isEnabled(item), list.canPress(item),
                     item.placement.boundsOf(item.rect)});
  }
  return found;
}

std::vector<TextInfo> texts() {
  const DisplayList list;
  std::vector<TextInfo> found;
  for (const DisplayItem& item : list.items()) {
    const Text* text = wordsOf(item);
    if (!text) continue;
    const Rect bounds = item.placement.boundsOf(TextLayout(*text, item.rect).bounds());
    if (!isEmpty(intersection(bounds, item.clip))) found.push_back({item.object->name, text->text, bounds});
  }
  return found;
}

Aim aimAt(std::string_view controlName) {
  Aim aim{.problem = "hidden"};
  for (const Control* control : std::vector(LiveList<Control>::items)) {
    if (!aim.point && control->object()->name == controlName) aim = aimAt(*control);
  }
  return aim;
}

}  // namespace cc::inspection
