#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace cc {

class RectTransform;

// Pages side by side that a swipe anywhere in the middle of the window turns one at a time.
class ScrollView : public Component {
 public:
  std::vector<Ref<RectTransform>> introImages;  // the pages; each has an Image
  Ref<RectTransform> cartoonWindow;             // as wide as a page
  float spaceBetweenProfileImages = 30;
  float swipeThrustHold = 30;            // pixels
  int counter = 0;                       // the page in focus
  std::function<void(int page)> turned;  // told of the page in focus whenever a swipe or a tap settles on one

  // Goes there, provided that the touch which pressed the button was a tap and not a swipe.
  void GoToDesiredPos(int pos);

 private:
  void Start() override;
  void Update() override;
  void watchForTap();
  void followSwipe();
  void turnTo(int page);
  void placePages();
  float pitch() const { return wide + spaceBetweenProfileImages; }

  float wide = 0;
  int desiredPos = 0;
  float dragAmount = 0;
  float screenPosition = 0;
  float lastScreenPosition = 0;
  float lerpTimer = 0;
  float mousePositionStartX = 0;
  bool canSwipe = false;
  bool isTapped = false;
  bool btnClicked = false;
  vec2 fp{0};  // where the touch began
};

}  // namespace cc
