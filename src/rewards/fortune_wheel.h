#pragma once

#include <array>

#include "platform/scene/component.h"

namespace cc {

class Control;
class LuckyDraw;

inline constexpr int kWheelSectors = 9;

// What the sector that stops under the pointer pays: -40 k degrees gives prize 9 - k, and a whole turn prize 0.
int prizeAtAngle(float restingAngle);

// The lucky draw's wheel: five turns and a sector in four seconds, then the prize under the pointer.
class FortuneWheelManager : public Component {
 public:
  static constexpr float kSpinSeconds = 4;

  std::array<float, kWheelSectors> _sectorsAngles{40, 80, 120, 160, 200, 240, 280, 320, 360};
  Ref<Control> TurnButton;
  Ref<Object> Circle;
  std::array<Ref<Object>, kWheelSectors> selectedRewardObj;
  std::array<Ref<Object>, kWheelSectors> highlighterObj;
  Ref<Object> collectBtn;
  Ref<Object> referencePosition;  // where the reward card starts
  Ref<Object> wheelParticales;
  Ref<Object> clickPlayAnim;
  Ref<LuckyDraw> mainMenuObj;
  int rewardIndex = 0;

  void StartSpin();
  void ResetPanel();
  // Answers whether a prize was waiting to be collected, which it no longer is.
  bool takePrize() { return std::exchange(prizeWaiting_, false); }
  float restingAngle() const { return _startAngle; }

 private:
  void OnEnable() override;
  void Update() override;
  void TurnWheel();
  void tickPastSectors(float angle);
  Routine GiveAwardByAngle();
  void showPrize();

  bool _isStarted = false;
  float _finalAngle = 0;
  float _startAngle = 0;
  float _currentLerpRotationTime = 0;
  float angle_ = 0;  // of the wheel, unreduced
  int lastSector_ = 0;
  bool prizeWaiting_ = false;  // decided and not yet collected
};

}  // namespace cc
