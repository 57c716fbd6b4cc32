#pragma once

#include "platform/scene/event.h"

namespace cc {

// Tells whoever subscribed that its object was shown or hidden.
class EventListener : public Component {
 public:
  Event<> OnEnableListener;
  Event<> OnDisableListener;

 private:
  void OnEnable() override { OnEnableListener.raise(); }
  void OnDisable() override { OnDisableListener.raise(); }
};

using AdsListener = EventListener;

// These two are for the cues of an animation clip.
class GeneralAnimationScript : public Component {
 public:
  void TurnOff() { object()->setActive(false); }
};

class Shine : public Component {
 public:
  Ref<Component> flareTween;

  void ShineStart() { flareTween->object()->setActive(true); }
  void EndShine() { flareTween->object()->setActive(false); }
};

}  // namespace cc
