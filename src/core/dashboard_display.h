#pragma once

#include "platform/scene/component.h"

namespace cc {

class Image;
class QJ_PlayerHandler;
class Text;

// The HUD's numbers, its sliding panels and the lives bar. It also grants the lives that the bar gains.
class WVB_UIDashboardDisplay : public Component {
 public:
  // Each of `combo`, `highSpeed` and `oppositeDirection` is a child of the panel that slides.
  Ref<Text> score;
  Ref<Text> speed;
  Ref<Text> distance;
  Ref<Text> highSpeed;
  Ref<Text> oppositeDirection;
  Ref<Text> combo;
  Ref<Text> nearMisses;
  Ref<Object> SpeedImage;  // makes way for the high-speed panel
  Ref<Image> chances;
  Ref<Object> objectiveGamePlay;  // a level's objective; its parent is the stats panel

  // Sets the bar from the player's lives.
  void showLives();

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

  void OnPlayerSpawned(Ref<QJ_PlayerHandler> player);
  void OnNearMiss();
  void OnHealthPicked();
  void OnRevive();
  void hideStats();
  void showStats();
  Routine LateDisplay();
  Routine UpdateChances();

  Ref<QJ_PlayerHandler> handler;
  vec3 comboDefPos{0};
  vec3 highSpeedDefPos{0};
  vec3 oppositeDirectionDefPos{0};
  vec3 SpeedDefPos{0};
};

}  // namespace cc
