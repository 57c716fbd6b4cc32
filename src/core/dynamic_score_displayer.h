#pragma once

#include "platform/scene/component.h"

namespace cc {

class QJ_PlayerHandler;
class Text;

// Pops the points of each near miss up beside the car.
class QJ_DynamicScoreDisplayer : public Component {
 public:
  enum class Side { Left, Right, Center };

  static constexpr int kPopUps = 10;

  Prefab scoreText;  // an object with a Text, standing where the pop-ups start

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void OnNearMiss(Ref<QJ_PlayerHandler> player, int points, Side side);
  void OnWreckOff();
  void show(int points, float offsetX);

  std::vector<Ref<Text>> scoreTexts;
  int index = -1;
  float timer = 0;
  vec3 defPos{0};
};

}  // namespace cc
