#include "platform/ui/press_on_focus_loss.h"

#include "platform/ui/control.h"
#include "platform/ui/display_list.h"

namespace cc {

void PressOnFocusLoss::OnApplicationFocus(bool focused) {
  const Ref<Button> button = object()->get<Button>();
  if (focused || !button) return;
  const DisplayList list;
  const DisplayItem* item = list.itemOf(*button);
  if (item && list.canPress(*item)) button->clicked.raise();
}

}  // namespace cc
