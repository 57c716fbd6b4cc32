#pragma once

#include "platform/scene/component.h"

namespace cc {

class QJ_PlayerHandler;

// Counts endless runs, and reports how each is going every 15 seconds and every kilometre.
class Mode_Endless : public Component {
  void Awake() override;
  void OnEnable() override;

  void onCrashed() { ++deaths; }
  void onRevive() { ++revived; }
  Routine reportIntervals();
  Routine reportKilometres();
  void bankDistance();

  Ref<QJ_PlayerHandler> thisPlayer;  // known from the first report on
  int eventCounter = 0;              // the second of the next report
  float kms = 0;                     // the next kilometre to report
  float bankedKilometres = 0;
  int deaths = 0;  // both since the last report
  int revived = 0;
};

}  // namespace cc
