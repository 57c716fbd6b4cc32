#pragma once

#include "platform/tween/tween.h"

namespace cc {

// A drawer that slides out from the side, and a badge that shows while it is shut.
class ShowHide : public Component {
 public:
  Ref<Object> obj;            // the drawer's contents
  Ref<Object> crossPromoAd;   // the badge; it has a CanvasGroup
  Ref<Object> toggleBtnIcon;  // mirrored while the drawer is open
  float animStartPoint = 0;
  float animEndPoint = 0;
  float animTime = 0.5f;
  bool isOpen = false;

  void ToggleAnim() { obj->activeSelf() ? HidePanel() : ShowPanel(); }
  void ShowPanel();
  void HidePanel();

 private:
  void Start() override;
  void Update() override;
  void slide(bool open);

  Tween slide_;
};

}  // namespace cc
