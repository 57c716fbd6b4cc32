#pragma once

#include "platform/scene/event.h"
#include "platform/ui/sprite.h"

namespace cc {

class Image;
class TabsGroup;

// Sits beside a Button. Its object's second child is the mark of the selected tab.
class TabButton : public Component {
 public:
  Ref<TabsGroup> tabGroup;
  Ref<Image> background;
  Event<> onTabSelected;
  Event<> onTabDeSelected;

  void Select() { onTabSelected.raise(); }
  void DeSelect() { onTabDeSelected.raise(); }

 private:
  void Start() override;
};

class TabsGroup : public Component {
 public:
  std::vector<Ref<TabButton>> tabButtons;
  std::vector<Ref<Object>> objectsToSwap;  // by the tabs' sibling indices
  Sprite tabIdle;
  Sprite tabHover;
  Sprite tabActive;
  Ref<TabButton> selectedTab;

  void OnTabSelected(Ref<TabButton> button);
  void OnTabEnter(Ref<TabButton> button);
  void ResetTabs();

 private:
  void Start() override { OnTabSelected(at(tabButtons, 0)); }
};

}  // namespace cc
