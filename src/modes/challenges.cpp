/*
 * Judges a challenge, fuel or crash level from the loading of the scene to the result. Awake finds
 * the level's row and shows the counters that have a target; Update refreshes them and passes the
 * frame to the judge for the level's kind until once is set. A loss goes through fail and
 * ChallengeFailed, a win through ChallengeComplete, and both meet in endRun, which ends the
 * player's run and writes the result. The collected stars and the braking flag are static and are
 * raised elsewhere; Awake clears them for each scene.
 */
#include "modes/challenges.h"

#include "core/game_mode.h"
#include "core/game_play_handler.h"
#include "core/level_table.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "modes/crash_stats.h"
#include "modes/fuel_stats.h"
#include "modes/levels/challenge_rules.h"
#include "modes/levels/level_kind.h"
#include "modes/star_script.h"
#include "modes/start_timer.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/animator.h"
#include "platform/scene/random.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"

namespace cc {
namespace {

using Clock = ChallengeRule::Clock;
using Limit = ChallengeRule::Limit;

constexpr float kSpawnX = 1.9f;
constexpr float kEndDelay = 0.1f;
constexpr float kStarSeconds = 10;
constexpr float kStarLife = 50;
constexpr const char* kWon = "V I C T O R Y";
constexpr const char* kLost = "F A I L E D";
const Color kWarningColor{1, 0.2f, 0.33f, 1};

// Each counter sits on a chip of its own, which shows with it.
void showWith(Ref<Text> label, float target) {
  if (label) label->object()->parent()->setActive(target > 0);
}

void popLabel(Ref<Text> label) {
  if (!label) return;
  if (const Ref<Animator> animator = label->get<Animator>()) animator->play("PopAnim");
}

std::string levelTitle(LevelKind kind, const Objective& level) {
  const auto [list, number] = kind == LevelKind::Fuel    ? std::pair{"FUEL LEVEL", saved::fuelNumber.get()}
                              : kind == LevelKind::Crash ? std::pair{"CRASH LEVEL", saved::crashNumber.get()}
                                                         : std::pair{"CHALLENGE", saved::ChallengeNumber.get()};
  return fmt::format("{} {}  ·  {}", list, number, level.challengeName);
}

// Taken on the unscaled clock, so the seconds reported go on counting while game time is slowed or
// stopped.
float secondsSince(double then) { return float(Time::unscaledTime() - then); }

// Whichever of the pause menu's calls has come first.
bool runHalted() {
  const Ref<AdsManager> ads = AdsManager::Instance();
  return QJ_GamePlayHandler::Instance()->paused || (ads && ads->gamePaused) || Time::timeScale() == 0;
}

}  // namespace

// Gives minutes and seconds: 125.4 becomes "02:05", and a timer that has passed its limit stays at
// "00:00" because negative values are cut off first.
std::string Mode_Challenges::clockText(float secondsLeft) {
  // Rounded as a whole, so that 59.6 seconds read as a minute and never as "00:60".
  const int total = int(std::nearbyint(std::max(secondsLeft, 0.f)));
  return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

void Mode_Challenges::Awake() {
  TimeSpent = Time::unscaledTime();
  starsCollected = 0;
  brakes = complete = false;
  Reason = "";
  // The static results above are cleared even when the mode is another one; after that the object
  // switches itself off and judges nothing.
  if (!isGameMode(GameMode::Challenge)) {
    challengeDescriptionContainer->setActive(false);
    object()->setActive(false);
    return;
  }

  const LevelKind kind = currentLevelKind();
  // Must be set before currentObjective is called, which reads the row through this index.
  currentChallengeNo = levelRow(kind);
  const Objective& level = currentObjective();
  showWith(starsCollectedLabel, level.totalStars);
  showWith(timerLabel, level.totalTime);
  showWith(scoreLabel, level.totalScores);
  showWith(closeCallLabel, level.totalCloseCalls);
  // The kind is tested first, so the rule is looked up by the saved challenge number only in a
  // real challenge, not in a fuel or crash level.
  const bool countsStretch = kind == LevelKind::Challenge &&
                             challengeRule(saved::ChallengeNumber.get()).goal == ChallengeRule::Goal::LeftStretch;
  showWith(stretchLabel, countsStretch ? level.totalDistance : 0);
  bg->setActive(level.totalStars > 0 || level.totalTime > 0 || level.totalScores > 0 || level.totalCloseCalls > 0 ||
                countsStretch);
  desc->text = level.des;
  des02->text = level.des02;
  challengeDesText->text = level.challengeObjective;
  levelTitleLabel->text = levelTitle(kind, level);
  challengeDescriptionContainer->setActive(true);
  const vec3 spawn = playerSpawnPosition->position();
  playerSpawnPosition->setPosition({kSpawnX, spawn.y, spawn.z});
  if (kind == LevelKind::Challenge) {
    analytics::send("Challenges_Level_Start_v1292", {{"level_index", saved::ChallengeNumber.get()}});
  }
}

void Mode_Challenges::OnEnable() {
  listen(QJ_PlayerHandler::OnNearMiss, &Mode_Challenges::OnNearMiss);
  listen(StarScript::OnStarCollected, &Mode_Challenges::OnStarCollected);
}

const Objective& Mode_Challenges::currentObjective() const { return levelTable().at(currentChallengeNo); }

// The counters are refreshed even after the level is decided; only the judging below stops at
// once.
void Mode_Challenges::Update() {
  const Objective& level = currentObjective();
  timerLabel->text = clockText(level.totalTime - timer);
  starsCollectedTotal->text = fmt::format("/{}", level.totalStars);
  starsCollectedLabel->text = std::to_string(starsCollected);
  if (!thisPlayer) {
    thisPlayer = QJ_PlayerHandler::instance;
    return;
  }
  showCounters();

  if (once) return;
  // Tested before the goals, so a crash in the same frame that would have met the objective still
  // loses the level.
  if (thisPlayer->runEnded()) {
    // Only a crash ends the run before the level is decided.
    fail(kCrashedReason);
    return;
  }
  switch (currentLevelKind()) {
    case LevelKind::Fuel: judgeFuelLevel(); break;
    case LevelKind::Crash:
      if (CrashStats::instance->GameOver) ChallengeComplete(saved::crashNumber.get());
      break;
    case LevelKind::Challenge: judgeChallenge(); break;
  }
}

void Mode_Challenges::showCounters() {
  const Objective& level = currentObjective();
  scoreLabel->text = fmt::format("{}/{}", int(thisPlayer->score), level.totalScores);
  closeCallLabel->text = std::to_string(thisPlayer->nearMisses);
  closeCallTotal->text = fmt::format("/{}", level.totalCloseCalls);
}

void Mode_Challenges::judgeFuelLevel() {
  const Objective& level = currentObjective();
  FuelStats& fuel = *FuelStats::instance;
  // Clock, fuel and spawning all wait for the start signal and stand still together while the run
  // is halted; the checks below run regardless.
  if (StartTimer::st && !runHalted()) {
    timer += Time::deltaTime();
    fuel.fuelValue -= level.fuelDecrementspeed;  // by the frame, as the tank's designer meant
    fuel.spawnIndex += Time::deltaTime();
    // spawnIndex holds the seconds since the last fuel pick-up, not an index, and starts again
    // from 0 after each one.
    if (fuel.spawnIndex >= level.fuelSpawnTime) {
      fuel.SpawnFuel();
      fuel.spawnIndex = 0;
    }
  }
  // The empty tank is checked first, so running dry in the very frame the time is up counts as a
  // loss.
  if (fuel.fuelValue <= 0) {
    fail(kOutOfFuelReason);
  } else if (timer >= level.totalTime) {
    ChallengeComplete(saved::fuelNumber.get());
  }
}

// Returns 1 in frames that count towards the level's timer and 0 in the others, to be multiplied
// by the frame time. Speeding and LeftSideFromStart do not wait for the start signal, unlike
// Running and LeftSide.
float Mode_Challenges::challengeClockRate(const ChallengeRule& rule) const {
  const bool left = thisPlayer->object()->position().x < 0;
  switch (rule.clock) {
    case Clock::None: return 0;
    case Clock::Running: return StartTimer::st ? 1 : 0;
    case Clock::Speeding: return thisPlayer->speed >= currentObjective().maxSpeed ? 1 : 0;
    case Clock::LeftSide: return left && StartTimer::st ? 1 : 0;
    case Clock::LeftSideFromStart: return left ? 1 : 0;
  }
  return 0;
}

void Mode_Challenges::trackLeftStretch() {
  const bool left = thisPlayer->object()->position().x < 0;
  if (left && !onLeft) tempDistance = thisPlayer->distance;
  onLeft = left;
}

void Mode_Challenges::judgeChallenge() {
  const int number = saved::ChallengeNumber.get();
  const ChallengeRule& rule = challengeRule(number);
  const Objective& level = currentObjective();
  // The exchange starts the star routine in the first judged frame only; without it every frame
  // would start another.
  if (rule.starsAhead > 0 && !std::exchange(startCoroutine, true)) startRoutine(SpawnStars(rule.starsAhead));
  timer += Time::deltaTime() * challengeClockRate(rule);
  // With 90 seconds allowed, the warning comes once the timer has passed 60.
  if (rule.limit == Limit::Time && timer > level.totalTime * kWarningShare) warnOnce();
  // Braking costs the distance driven so far. The flag is used up here so that one press counts
  // once, and this comes before the progress is gathered so that the verdict sees the restarted
  // distance.
  if (rule.noBrakes && brakes) {
    thisPlayer->restartDistance();
    brakes = false;
  }
  trackLeftStretch();

  const ChallengeProgress now{.distance = thisPlayer->distance,
                              .stretch = onLeft ? thisPlayer->distance - tempDistance : 0,
                              .timer = timer,
                              .stars = float(starsCollected),
                              .score = thisPlayer->score,
                              .closeCalls = float(thisPlayer->nearMisses)};
  stretchLabel->text = fmt::format("{:.1f}/{} km", now.stretch, level.totalDistance);
  switch (judge(rule, level, now)) {
    case Verdict::Open: break;
    case Verdict::Lost: fail(failureReason(rule, level)); break;
    case Verdict::Won:
      // Has to come before ChallengeComplete, which stores the 1 tested here; a challenge won
      // again therefore does not add to the total twice.
      if (saved::Challenge(number).get() != 1) saved::AWARDSCOMPLETED.add(1);
      ChallengeComplete(number);
      break;
  }
}

void Mode_Challenges::warnOnce() {
  if (std::exchange(once1, true)) return;
  timerLabel->color = kWarningColor;
  if (timerAnimator) timerAnimator->play("TimePingPong");
  if (timerSound) timerSound->play();
}

// The reason is stored before ChallengeFailed runs, because that compares it to tell a crash from
// a missed objective, and endRun then shows it.
void Mode_Challenges::fail(std::string reason) {
  once = true;
  Reason = std::move(reason);
  QJ_GamePlayHandler::Instance()->isWon = false;
  ChallengeFailed();
}

// The common end of a win and a loss. Setting once stops Update from judging again, so the result
// is not reported a second time in later frames.
void Mode_Challenges::endRun(bool won) {
  once = true;
  complete = won;
  if (timerSound) timerSound->stop();
  thisPlayer->OnGameOver(kEndDelay);
  headingLabel->text = won ? kWon : kLost;
  reasonLabel->text = won ? "" : *Reason;
}

void Mode_Challenges::ChallengeComplete(int levelNumber) {
  // Set ahead of endRun, so that the outcome already stands when the player's OnGameOver is
  // called.
  QJ_GamePlayHandler::Instance()->isWon = true;
  endRun(true);
  switch (currentLevelKind()) {
    case LevelKind::Fuel: saved::fuellevel(levelNumber).set(1); break;
    case LevelKind::Crash: saved::crashlevel(levelNumber).set(1); break;
    case LevelKind::Challenge:
      saved::Challenge(levelNumber).set(1);
      saved::CurrentLevel.set(levelNumber);
      analytics::send("Challenges_level_Complete_v1292",
                      {{"level_index", saved::ChallengeNumber.get()}, {"Time", secondsSince(TimeSpent)}});
      // A win clears this challenge's count of failures, which ChallengeFailed raises by one each
      // time.
      saved::playerdeaths(saved::ChallengeNumber.get()).set(0);
      break;
  }
}

void Mode_Challenges::ChallengeFailed() {
  const int crashed = *Reason == kCrashedReason ? 1 : 0;
  // HitFail and ObjectiveFail are complements: exactly one of them is 1, and any reason other than
  // the crash text counts as a missed objective.
  analytics::send("Challenges_level_Failed_v1292", {{"level_index", saved::ChallengeNumber.get()},
                                                    {"HitFail", crashed},
                                                    {"ObjectiveFail", 1 - crashed},
                                                    {"Time", secondsSince(TimeSpent)}});
  endRun(false);
  saved::playerdeaths(saved::ChallengeNumber.get()).add(1);
}

// Only the animation is played here; the number itself is read from the player in showCounters.
void Mode_Challenges::OnNearMiss() { popLabel(closeCallLabel); }

void Mode_Challenges::OnStarCollected() { popLabel(starsCollectedLabel); }

// The wait comes first, so the first star appears after ten seconds. With one star every 10
// seconds and a life of 50, about five exist at a time if none is collected. The loop has no end
// of its own.
Routine Mode_Challenges::SpawnStars(float ahead) {
  while (true) {
    co_await Seconds(kStarSeconds);
    const float x = lanes.at(Random::range(0, 4));
    destroy(instantiate(starModel, {x, 0, thisPlayer->object()->position().z + ahead}), kStarLife);
  }
}

}  // namespace cc
