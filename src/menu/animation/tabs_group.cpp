/*
 * Each tab passes its clicks and hovers to the group, which repaints the backgrounds, shows the
 * matching page and moves the mark. The new selection has to be stored before ResetTabs runs,
 * because that call leaves the selected tab's sprite alone.
 */
#include "menu/animation/tabs_group.h"

#include "platform/ui/control.h"
#include "platform/ui/image.h"

namespace cc {

void TabButton::Start() {
  const Ref<Button> button = get<Button>();
  button->clicked.subscribe(this, [this] { tabGroup->OnTabSelected(this); });
  button->entered.subscribe(this, [this] { tabGroup->OnTabEnter(this); });
  button->exited.subscribe(tabGroup, &TabsGroup::ResetTabs);
}

void TabsGroup::OnTabSelected(Ref<TabButton> button) {
  constexpr int kMarkChild = 1;
  if (selectedTab) selectedTab->DeSelect();
  selectedTab = button;
  button->Select();
  ResetTabs();
  button->background->sprite = tabActive;
  // The tab's place among its siblings decides here, not its place in tabButtons: sibling 2 shows
  // page 2.
  for (int index = 0; const Ref<Object>& page : objectsToSwap)
    page->setActive(index++ == button->object()->siblingIndex());
  for (const Ref<TabButton>& tab : tabButtons) tab->object()->child(kMarkChild)->setActive(tab == button);
}

void TabsGroup::OnTabEnter(Ref<TabButton> button) {
  ResetTabs();
  if (button != selectedTab) button->background->sprite = tabHover;
}

void TabsGroup::ResetTabs() {
  for (const Ref<TabButton>& tab : tabButtons) {
    if (tab != selectedTab) tab->background->sprite = tabIdle;
  }
}

}  // namespace cc
