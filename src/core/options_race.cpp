// The outrun race's side of QJ_OptionsHandler: invitations, the countdown, the distance bar and the result.

#include <fmt/format.h>

#include "core/car/car_controller.h"
#include "core/game_mode.h"
#include "core/game_play_handler.h"
#include "core/options_handler.h"
#include "core/player_handler.h"
#include "core/smooth_follow.h"
#include "garage/check_point.h"
#include "modes/ai_handler.h"
#include "platform/audio/audio_listener.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/animator.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr float kInvitationTimeScale = 0.2f;
constexpr float kDecidingLead = 100;  // units along the road
constexpr float kPendingReach = 30;   // an invitation lapses beyond this, or once the racer is behind
constexpr float kWinPanelDelay = 2;   // scaled seconds
const Color kTrailing{1, 0, 0, 1};
const Color kLeading{0, 1, 0, 1};

void holdStill(Ref<Object> car, bool frozen) {
  if (!car) return;
  car->get<Rigidbody>()->constraints = frozen ? freeze::kAll : freeze::kNone;
}

float zOf(Ref<Object> object) { return object->position().z; }

}  // namespace

void QJ_OptionsHandler::OnAiInvitation(Ref<Object> racer, std::string name) {
  closePlayerInvitation();
  Time::setTimeScale(kInvitationTimeScale);
  ai = racer;
  startRoutine(SetTimeScale(0, 2 * Time::timeScale(), aiInvitationPanel));
  aiInvitationPanel->setActive(true);
  aiInvitationText->text = "Invitation From " + name + " For Endless Race";
  tween::restart(aiInvitationPanel);
}

// A race accepted before the freeze keeps its countdown's slow motion, or it would start before "GO!".
Routine QJ_OptionsHandler::SetTimeScale(float target, float wait, Ref<Object> panel) {
  co_await Seconds(wait);
  if (!panel->activeSelf()) {
    if (!raceAccept) Time::setTimeScale(1);
    co_return;
  }
  Time::setTimeScale(target);
  if (target == 0) AudioListener::setPaused(true);
}

void QJ_OptionsHandler::OnAiInvitationDecline() {
  AudioListener::setPaused(false);
  Time::setTimeScale(kInvitationTimeScale);
  raceAccept = false;
  OnRaceDecline.raise(ai);
  ai = {};
  if (playerInvitationPanel && playerInvitationPanel->activeSelf()) {
    Time::setTimeScale(1);
    closePlayerInvitation();
    return;
  }
  aiInvitationPanel->setActive(false);
  startRoutine(TimerCoroutine(false));
}

void QJ_OptionsHandler::OnAiInvitationAccept() {
  aiInvitationPanel->setActive(false);
  acceptRace();
}

void QJ_OptionsHandler::acceptRace() {
  countDownAnimator->play("CountDown");
  AudioListener::setPaused(false);
  OnRaceAccept.raise(ai);
  raceAccept = true;
  Time::setTimeScale(kInvitationTimeScale);
  startRoutine(TimerCoroutine(true));
}

// The player's own challenge races whichever racer it was opened for.
void QJ_OptionsHandler::PlayerInviteRacers() {
  closePlayerInvitation();
  acceptRace();
}

// The flag follows the panel, which a decline, an acceptance or a crash also closes: a flag that only flipped here
// would take two taps to open the panel again after any of them.
void QJ_OptionsHandler::InviteClick(Ref<Object> panel) {
  isInviteClick = !panel->activeSelf();
  panel->setActive(isInviteClick);
}

void QJ_OptionsHandler::closePlayerInvitation() {
  if (!playerInvitationPanel) return;
  playerInvitationPanel->setActive(false);
  playerInvitationPanel->child(1)->setActive(false);
  isInviteClick = false;
}

// Only while the road runs freely and no race is asked or run: the nearest racer a little ahead, which would not
// have driven out of an invitation's reach at once.
Ref<QJ_AIHandler> QJ_OptionsHandler::racerToChallenge() const {
  const auto run = QJ_GamePlayHandler::Instance();
  const bool free = run && run->gameStarted && !ai && Time::timeScale() == 1 && !CheckPoint::insideCheckPoint &&
                    !isGameMode(GameMode::Track) && QJ_PlayerHandler::instance && !QJ_PlayerHandler::isRevive;
  Ref<QJ_AIHandler> nearest;
  if (!free) return nearest;
  for (const Ref<QJ_AIHandler>& racer : *QJ_AIHandler::onTheRoad) {
    const bool inReach = racer && racer->dis > 0 && racer->dis < kPendingReach && !racer->raceStart;
    if (inReach && (!nearest || racer->dis < nearest->dis)) nearest = racer;
  }
  return nearest;
}

void QJ_OptionsHandler::ChallengeRacer() {
  const Ref<QJ_AIHandler> racer = racerToChallenge();
  if (!racer) return;
  ai = racer->object();
  playerInvitationText->text = racer->displayName();
  InviteClick(playerInvitationPanel);
  playerInvitationPanel->child(1)->setActive(true);
  tween::restart(playerInvitationPanel);
}

void QJ_OptionsHandler::StartRaceAtStart() {
  const auto racer = findComponent<QJ_AIHandler>();
  if (!racer) return;
  ai = racer->object();
  OnRaceAccept.raise(ai);
  raceAccept = raceStart = true;
  distanceBar->setActive(true);
  OnRaceStart.raise(ai);
  racer->CarController->NoS = 0;
}

void QJ_OptionsHandler::raceStep() {
  if (!ai) return;
  if (racing()) {
    timer += Time::deltaTime();
    minutes = fmt::format("{:02}", int(timer / 60));
    seconds = fmt::format("{:02}", int(std::fmod(timer, 60.f)));
  }
  const float ahead = zOf(ai) - zOf(QJ_PlayerHandler::instance->object());
  if (racing() && decideRace(ahead)) return;
  if (racing()) showDistance(ahead);
  if (!raceAccept) autoDecline(ahead);
}

void QJ_OptionsHandler::autoDecline(float ahead) {
  if (ahead < 0 || ahead > kPendingReach) OnAiInvitationDecline();
}

// A lead of more than 100 units either way ends the race.
bool QJ_OptionsHandler::decideRace(float ahead) {
  const std::string time = fmt::format("Your Time:{}:{}", minutes, seconds);
  if (-ahead > kDecidingLead) {
    beaten = ai;
    raceEndReward->setActive(true);  // before the panel shows, so that its sound plays with it
    clearRace();
    raceEndText->text = fmt::format("You Won the Outrun\n{}\nCoins Reward: {}", time, kOutrunCoins);
    for (int coin = 0; coin < kOutrunCoins; ++coin) OnGetGoldCoin.raise();
    SmoothFollow::gameOver = true;
    QJ_PlayerHandler::instance->hoodCamera->setActive(false);
    QJcamera->setEnabled(true);
    Mobilebuttons->setActive(false);
    QJstats->setActive(false);
    invoke("showRaceWin", kWinPanelDelay);
    OnRaceEnd.raise("Player");
    return true;
  }
  if (ahead > kDecidingLead) {
    raceEndReward->setActive(false);
    clearRace();
    raceEndText->text = fmt::format("You Lost the Outrun\n{}", time);
    OnRaceEnd.raise("AI");
    return true;
  }
  return false;
}

void QJ_OptionsHandler::clearRace() {
  resetRace();
  raceEndPanel->setActive(true);
  tween::restart(raceEndPanel);
}

void QJ_OptionsHandler::showDistance(float ahead) {
  const bool trailing = ahead >= 0;
  DistanceText->color = trailing ? kTrailing : kLeading;
  DistanceText->text = fmt::format("{}{}", trailing ? "-" : "+", int(std::abs(ahead)));
  DistanceImage->sprite = trailing ? RedSprite : GreenSprite;
  DistanceImage->setFillAmount(std::abs(ahead) / kDecidingLead);
  if (trailing && once1) {
    Message->child(0)->setActive(false);
    Message->child(1)->setActive(true);
    once1 = false;
    once2 = true;
  } else if (!trailing && once2) {
    Message->child(0)->setActive(true);
    Message->child(1)->setActive(false);
    once1 = true;
    once2 = false;
  }
}

// The beaten racer is named and held still beside the player while the panel shows.
void QJ_OptionsHandler::showRaceWin() {
  SmoothFollow::gameOver = false;
  raceEndPanel->setActive(false);  // the win panel takes over from the result line
  winRacepanal->setActive(true);
  if (beaten) opponentName->text = beaten->get<QJ_AIHandler>()->displayName();
  const Ref<QJ_PlayerHandler> player = QJ_PlayerHandler::instance;
  holdStill(player->object(), true);
  player->carController->canControl = false;
  player->carController->engineRunning = false;
  holdStill(beaten, true);
  Time::setTimeScale(0);
}

void QJ_OptionsHandler::ResetCam() {
  winRacepanal->setActive(false);
  Mobilebuttons->setActive(true);
  QJstats->setActive(true);
  SmoothFollow::instance->confettiParticles->setActive(false);
  SmoothFollow::gameOver = false;
  const Ref<QJ_PlayerHandler> player = QJ_PlayerHandler::instance;
  holdStill(player->object(), false);
  holdStill(std::exchange(beaten, {}), false);
  player->carController->canControl = true;
  player->carController->engineRunning = true;
  countDownAnimator->play("CountDown");
  AudioListener::setPaused(false);
  Time::setTimeScale(kInvitationTimeScale);
  startRoutine(TimerCoroutine(true));
}

// A crash loses a running race at once, and one still counting down a second later. An invitation still asking is
// dropped with its panel, or it would lapse later and slow the crash's own screens.
void QJ_OptionsHandler::endRaceOnCrash() {
  hideInvitations();
  if (!raceAccept) ai = {};
  if (racing()) {
    resetRace();
    OnRaceEnd.raise("AI");
  } else if (raceAccept) {
    invoke("DisableRace", 1);
  }
}

void QJ_OptionsHandler::DisableRace() {
  resetRace();
  OnRaceEnd.raise("AI");
  hideInvitations();
}

void QJ_OptionsHandler::hideInvitations() {
  aiInvitationPanel->setActive(false);
  closePlayerInvitation();
}

void QJ_OptionsHandler::resetRace() {
  timer = 0;
  raceAccept = raceStart = false;
  ai = {};
  Message->setActive(false);
  distanceBar->setActive(false);
}

}  // namespace cc
