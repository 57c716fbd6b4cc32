#pragma once

#include "platform/scene/engine.h"

namespace cc {

// The few things that the platform itself puts on screen. The game supplies their looks; an unset one is not shown.
class Presenter : public System {
 public:
  struct AdCard {
    Ref<Object> root;
    std::function<void(float secondsLeft, float fractionWatched)> showProgress;
  };

  std::function<void(const std::string& text)> notice;
  std::function<AdCard(std::function<void()> close)> adCard;
  std::function<void()> achievements;
};

// Tells the player something in passing, from the next frame on.
void showNotice(std::string text);

}  // namespace cc
