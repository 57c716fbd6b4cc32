/*
 * Spins the wheel to a sector drawn before it moves and hands out the prize found there. TurnWheel
 * picks the final angle, Update eases the wheel toward it, and GiveAwardByAngle reads the prize
 * from the resting angle and reveals it in steps, the collect button last. rewardIndex and
 * prizeWaiting_ are set before the first wait, so a player who leaves during the reveal finds the
 * prize on return.
 */
#include "rewards/fortune_wheel.h"

#include "platform/scene/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "rewards/lucky_draw.h"

namespace cc {
namespace {

constexpr float kFullTurns = 5 * 360;
constexpr float kSectorDegrees = 360.f / kWheelSectors;
constexpr float kPrizeShowSeconds = 0.5f;
constexpr float kCardShowSeconds = 3;
constexpr float kHighlightAlpha = 0.75f;

float smootherStep(float t) { return std::clamp(t * t * t * (t * (6 * t - 15) + 10), 0.f, 1.f); }

}  // namespace

// Resting angles run from 0 down to just above -360. One sector below 0 gives the last prize,
// kWheelSectors - 1; 0 itself and an angle off the sector edges give prize 0.
int prizeAtAngle(float restingAngle) {
  const int whole = int(restingAngle);
  if (whole >= 0 || whole % int(kSectorDegrees) != 0 || whole <= -360) return 0;
  return kWheelSectors + whole / int(kSectorDegrees);
}

// A prize that the player left the panel before collecting is still there on the way back.
void FortuneWheelManager::OnEnable() {
  ResetPanel();
  if (!prizeWaiting_) return;
  TurnButton->interactable = false;
  showPrize();
  highlighterObj[rewardIndex]->setActive(true);
  mainMenuObj->LuckyDrawCardAnim();
  collectBtn->setActive(true);
}

void FortuneWheelManager::showPrize() {
  clickPlayAnim->setActive(false);
  wheelParticales->setActive(true);
  selectedRewardObj[rewardIndex]->setActive(true);
}

void FortuneWheelManager::ResetPanel() {
  collectBtn->setActive(false);
  wheelParticales->setActive(false);
  clickPlayAnim->setActive(true);
  TurnButton->interactable = true;
  for (const Ref<Object>& shown : highlighterObj) shown->setActive(false);
  for (const Ref<Object>& shown : selectedRewardObj) shown->setActive(false);
}

void FortuneWheelManager::StartSpin() {
  TurnWheel();
  clickPlayAnim->setActive(false);
}

void FortuneWheelManager::TurnWheel() {
  _currentLerpRotationTime = 0;
  _finalAngle = -(Random::pick(_sectorsAngles) + kFullTurns);
  _isStarted = true;
}

void FortuneWheelManager::Update() {
  if (!_isStarted) return;
  TurnButton->interactable = false;
  _currentLerpRotationTime += Time::deltaTime();
  if (_currentLerpRotationTime > kSpinSeconds || angle_ == _finalAngle) {
    _currentLerpRotationTime = kSpinSeconds;
    _isStarted = false;
    // The same position without the full turns: -1890 becomes -90. The prize is read from it, and
    // the next spin starts there without a jump.
    _startAngle = std::fmod(_finalAngle, 360.f);
    angle_ = _finalAngle;
    Circle->setLocalEulerAngles({0, 0, angle_});
    startRoutine(GiveAwardByAngle());
    return;
  }
  angle_ = _startAngle + (_finalAngle - _startAngle) * smootherStep(_currentLerpRotationTime / kSpinSeconds);
  Circle->setLocalEulerAngles({0, 0, angle_});
  tickPastSectors(angle_);
}

// A click each time the pointer passes the edge of a sector.
void FortuneWheelManager::tickPastSectors(float angle) {
  // The wheel turns through negative angles, so floor is needed: a plain cast would put the
  // sectors on both sides of 0 into one.
  const int sector = int(std::floor(angle / kSectorDegrees));
  if (sector == std::exchange(lastSector_, sector)) return;
  mainMenuObj->menu->PlayBtnSound(MenuSound::WheelTick);
}

Routine FortuneWheelManager::GiveAwardByAngle() {
  rewardIndex = prizeAtAngle(_startAngle);
  prizeWaiting_ = true;
  showPrize();
  co_await Seconds(kPrizeShowSeconds);
  mainMenuObj->LuckyDrawCardAnim();
  const Ref<Object> highlight = highlighterObj[rewardIndex];
  highlight->setActive(true);
  const Ref<Image> glow = highlight->get<Image>();
  glow->color.a = 0;
  tween::fade(glow, kHighlightAlpha, kPrizeShowSeconds);
  co_await Seconds(kCardShowSeconds);
  collectBtn->setActive(true);
}

}  // namespace cc
