#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

class ShareNetwork;

// The results screen's offer to count the score twice for sharing the game.
class DoubleMoney : public Component {
 public:
  static inline Static<bool> check{false};  // the panel was closed

  Ref<Object> doubleMoneyPanel;
  Ref<ShareNetwork> shareScript;

  void DoubleMoneyButton() { doubleMoneyPanel->setActive(true); }
  void ShareGameButton();
  void BackFromPanel();

 private:
  void Awake() override { check = false; }
};

}  // namespace cc
