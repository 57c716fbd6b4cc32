#pragma once

#include "platform/scene/component.h"

namespace cc {

// A prop car without physics: it pulls away after a wait, and stops while the player is in its trigger.
class EenemyCarScript : public Component {
 public:
  std::vector<Ref<Object>> tyres;
  std::vector<float> values;  // rates of acceleration; one of entries 1 to 4 is drawn
  float _speed = 0;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  float rate_ = 0;
  float speed_ = 0;
  bool moving_ = false;
  bool blocked_ = false;
};

}  // namespace cc
