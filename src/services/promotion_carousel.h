#pragma once

#include "platform/scene/component.h"

namespace cc {

// Shows the pictures of our other games in turn; its button opens the link of the one on show.
class CustomAdsScript : public Component {
 public:
  std::vector<Ref<Object>> adsImgs;
  std::vector<std::string> adsLinks;
  int adCounter = 0;

  void GoToAdsLink();

 private:
  void Start() override;
  void Update() override;
  // Hiding the carousel ends its wait, so a new one must begin when it is shown again.
  void OnDisable() override;
  Routine showNextLater();
  void showCurrent();

  bool adShowing = false;
};

}  // namespace cc
