#include "menu/drag_tiers.h"

#include "core/saved_keys.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

using namespace std::chrono_literals;

constexpr int kExpert = 1, kPro = 2;

saved::Moment waitStartOf(int tier) { return tier == kExpert ? saved::beginerunlocktime : saved::ExpertUnlockTime; }

std::chrono::seconds timeLeftFor(int tier) {
  return (tier == kExpert ? 10h : 24h) - (Date::now() - waitStartOf(tier).get());
}

// A player who has left a race behind needs no more lessons.
void skipDragLessons() {
  const bool lessonDue = saved::tut.get() == 0 || saved::nostut.get() == 0;
  if (saved::FirstTime.get() != 1 || !lessonDue) return;
  if (isGameMode(GameMode::Endless) || isGameMode(GameMode::Challenge)) return;
  saved::nostut.set(saved::kNosHintDone);
  saved::tut.set(1);
}

}  // namespace

void DragTiers::OnEnable() {
  skipDragLessons();
  openTiers();
}

void DragTiers::openTiers() {
  waitingTier_ = 0;
  for (const int tier : {kExpert, kPro}) {
    if (saved::RegulationUnlock.get() != tier || !waitStartOf(tier).exists()) continue;
    if (timeLeftFor(tier) < 0s) {
      saved::RegulationUnlock.set(tier + 1);
    } else {
      waitingTier_ = tier;
    }
  }

  const int openTiers = saved::RegulationUnlock.within(0, int(tiers.size()));
  for (int tier = 0; tier < int(tiers.size()); ++tier) {
    // The cover lets the locked button's face show through, so that goes while it is locked.
    tiers[tier].button->interactable = tier < openTiers;
    tiers[tier].button->object()->setActive(tier < openTiers);
    tiers[tier].cover->setActive(tier >= openTiers);
    if (tiers[tier].timer) tiers[tier].timer->object()->setActive(tier == waitingTier_);
  }
}

void DragTiers::Update() {
  if (waitingTier_ == 0) return;
  // A tier opens the moment its wait is over, not only on the next visit to the menu.
  if (timeLeftFor(waitingTier_) < 0s) openTiers();
  if (waitingTier_ == 0) return;
  const std::chrono::hh_mm_ss left(std::max<std::chrono::seconds>(timeLeftFor(waitingTier_), 0s));
  tiers[waitingTier_].timer->text =
      fmt::format("({}:{}:{})", left.hours().count(), left.minutes().count(), left.seconds().count());
}

}  // namespace cc
