/*
 * Runs the pick-ups of an endless run: Start picks what this session offers, and Update then
 * drives the countdowns, hunts, violation lane and bars in turn. Entering a pit lane pauses that
 * work through chkGrg; leaving it ends the pause and chooses the next special kind. The saved
 * PickUpsOrder carries the rotation from one pit stop to the next, and OnDisable sets it back to
 * the fire wheel.
 */
#include "world/timed_spawner.h"

#include "core/game_mode.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "core/start_panel.h"
#include "garage/check_point.h"
#include "modes/helicopter.h"
#include "platform/scene/random.h"

namespace cc {
namespace {

constexpr float kSpecialDelay = 8;

// What an endless session offers besides gold, health and NOS.
enum Offer : unsigned { kSilver = 1, kMagnet = 2, kSurprise = 4, kCard = 8, kMagicBox = 16 };

constexpr unsigned kFirstSessions[] = {0, kSilver | kMagnet, kSilver | kMagnet | kSurprise,
                                       kSilver | kMagnet | kMagicBox, kSilver | kMagnet | kCard};
constexpr unsigned kLaterSessions[] = {kSilver | kMagnet, kSilver,   kSilver | kSurprise,
                                       kSilver | kCard,   kMagnet,   kMagnet | kSurprise,
                                       kMagnet | kCard,   kSurprise, kCard};

}  // namespace

void SpawnPickUps2::OnEnable() {
  Spawner::OnEnable();
  listenToPicks();
  listenToHelicopter();
  listen(CheckPoint::checkpointstart, &SpawnPickUps2::chkEntr);
  listen(CheckPoint::checkpointend, &SpawnPickUps2::chkExt);
}

void SpawnPickUps2::OnDisable() { saved::PickUpsOrder.set(kFireWheel); }

void SpawnPickUps2::Start() {
  NewPickUpSettingForStart();
  applySessionRule();
  ghostFillBar.hide();
  shieldEffectBar.hide();
  if (beginRun()) startHunts();
}

void SpawnPickUps2::Update() {
  const auto player = drivingPlayer();
  // Countdowns advance only when isDue is called, so returning here also freezes them and the run
  // time during a pit stop.
  if (!player || chkGrg) return;
  countRunTime();
  placeEverydayKinds();
  placeSpecials();
  placeNos(*player);
  runHunts();
  runViolationLane();
  tickSharedBars(*player);
  ghostFillBar.tick(player->waitForGhost);
  shieldEffectBar.tick(player->waitForShield);
}

int SpawnPickUps2::goldPerCoin() const { return QJ_StartPanel::DoubleCoin ? 2 : 1; }

// Until the first-run flag is set, each start arms the fire wheel. Later it is armed when the
// order stands at kFireWheel, and the order moves on so that the first pit exit does not repeat
// it; a traffic race skips the wheel but still moves the order.
void SpawnPickUps2::NewPickUpSettingForStart() {
  if (saved::FirstTimrPickUp.get() == 0) return fireWheels.arm(kSpecialDelay);
  if (saved::PickUpsOrder.get() != kFireWheel) return;
  if (!isGameMode(GameMode::TrafficRace)) fireWheels.arm(kSpecialDelay);
  saved::PickUpsOrder.set(kViolationLane);
}

void SpawnPickUps2::applySessionRule() {
  // The lower bound of 1 keeps the unsigned index from wrapping: saved values 0 and 1 both give
  // index 0. A saved 5 gives index 4, which has an offer but no teaser, and from 6 on the offer is
  // drawn from the later table.
  const size_t session = size_t(std::max(saved::EndlessSession.get(), 1) - 1);
  const Prefab teasers[] = {magnet.prefab, fireBoost.prefab, MagicBox.prefab, card.prefab};
  if (session < std::size(teasers)) Teaser = teasers[session];

  const unsigned offer = session < std::size(kFirstSessions) ? kFirstSessions[session] : Random::pick(kLaterSessions);
  silverCoins.on = offer & kSilver;
  magnets.on = offer & kMagnet;
  surprises.on = offer & kSurprise;
  cards.on = offer & kCard;
  magicBoxes.on = offer & kMagicBox;
}

// Each schedule is overwritten whole, so a special still waiting from the last stretch is dropped.
// With a saved order of 4 the golden NOS is due and 0 is stored, which brings the fire wheel next.
// The violation lane needs a helicopter in the air; otherwise its turn passes with no special.
void SpawnPickUps2::chkExt() {
  chkGrg = false;
  const int special = std::clamp<int>(saved::PickUpsOrder.get(), kFireWheel, kGoldenNos);
  fireWheels = {special == kFireWheel, kSpecialDelay};
  isVoilationLane = special == kViolationLane && Heli && !Heli->grounded;
  if (isVoilationLane) Heli->object()->setActive(true);
  ghosts = {special == kGhost, kSpecialDelay};
  shields = {special == kShield, kSpecialDelay};
  isGBooster = special == kGoldenNos;
  saved::PickUpsOrder.set((special + 1) % kSpecials);
}

}  // namespace cc
