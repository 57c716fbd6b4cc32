#pragma once

#include "platform/scene/event.h"
#include "platform/scene/statics.h"

namespace cc {

class Collider;
class TextMesh;
class WVB_CarControllerV3;

// A rival on the road, who may challenge the player: it invites, wears its name plate and counts the races it lost.
class QJ_AIHandler : public Component {
 public:
  static constexpr float kInvitationNearest = 10;  // units ahead of the player, both ends excluded
  static constexpr float kInvitationFarthest = 30;
  static constexpr float kRaceNos = 100;        // both cars' NOS store as a traffic race starts
  static constexpr float kDeclineSeconds = 15;  // before a declined racer may ask again

  static inline Event<Ref<Object>, std::string> OnAiInvitationSend;  // the racer and its name
  static inline Static<std::vector<Ref<QJ_AIHandler>>> onTheRoad;    // the enabled racers, kept for the HUD's sake

  Ref<Collider> bodyCollider;
  Ref<TextMesh> aiNameText;  // its parent is the name plate
  Ref<WVB_CarControllerV3> CarController;
  Ref<Object> player;
  float dis = 0;  // racer z - player z

  bool isInvite = false;
  bool isdeclined = false;
  bool raceStart = false;
  int counter = 0;  // the player's wins heard in a row

  std::string displayName() const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(Ref<Collider> other) override;

  void invite();
  void placePlate();
  void OnRaceStart(Ref<Object> racer);
  void OnRaceEnd(std::string winner);
  void OnRaceDecline(Ref<Object> racer);
  void disabling() { isdeclined = false; }

  Ref<Object> AIImage;
};

}  // namespace cc
