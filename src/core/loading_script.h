#pragma once

#include "platform/scene/component.h"
#include "platform/scene/statics.h"

namespace cc {

class Image;
class Text;

// Runs the loading screen, which every change of scene passes through.
class LoadingScript : public Component {
 public:
  static inline Static<int> leveltoload{0};  // a build index
  static inline Ref<LoadingScript> instance;

  float loadingTimer = 0;  // seconds before the load begins
  Ref<Text> progressText;
  Ref<Image> progressBar;

  // Goes to that scene by way of the loading screen.
  static void load(int buildIndex);
  // The same, to the last scene asked for.
  static void reload();
  // `leveltoload`, or the lighter world that stands in for it on a low-end device.
  static int target();

 private:
  void Awake() override;
  void Start() override;
  Routine loadTarget();
};

}  // namespace cc
