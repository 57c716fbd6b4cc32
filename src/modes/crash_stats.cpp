/*
 * Keeps the tally of a crash level and draws its rows. UpdateStats takes the kind of a destroyed
 * vehicle, raises its count as far as the target, announces it and, once no kind falls short,
 * schedules GameFinished, which sets GameOver. Targets are looked up afresh from the saved level
 * number, and the bobbing arrows use the same lookup to hide over kinds the level does not want.
 */
#include "modes/crash_stats.h"

#include "core/level_table.h"
#include "core/saved_keys.h"
#include "platform/analytics/analytics.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

// Ties a kind of vehicle to its texts. NoCrash has no row, which is how UpdateStats comes to
// ignore it.
struct Row {
  CrashStats::CarType type;
  const char* title;
  const char* destroyed;
};

// In the order of the rows.
constexpr Row kRows[] = {
    {CrashStats::CarType::Ambulance, "Ambulance", "Ambulance Destroyed"},
    {CrashStats::CarType::Taxi, "Taxi ", "Taxi Destroyed"},
    {CrashStats::CarType::Firebrigade, "FireBrigade", "FireBrigade Destroyed"},
};

}  // namespace

// A target of 0 means the kind is not wanted, which is also the answer outside a crash scene.
int CrashStats::targetOf(CarType type) {
  if (saved::crashScene.get() != 1) return 0;
  const CrashMode& targets = crashLevel(saved::crashNumber.get()).crashMode;
  switch (type) {
    case CarType::Taxi: return targets.taxitoDestroy;
    case CarType::Ambulance: return targets.ambulancetoDestroy;
    case CarType::Firebrigade: return targets.firbrigadeToDestroy;
    case CarType::NoCrash: break;
  }
  return 0;
}

void CrashStats::Awake() {
  instance = Ref<CrashStats>(this);
  ambulanceCrashCount = taxiCrashCount = fireCrashCount = 0;
  GameOver = false;
  registerCall("GameFinished", &CrashStats::GameFinished);
  if (saved::crashScene.get() == 0) {
    object()->setActive(false);
    return;
  }
  const int number = saved::crashNumber.get();
  analytics::send(fmt::format("Level_Start_Level_{}", number), {{"crush_index", number}});
  fillRows();
}

int CrashStats::countOf(CarType type) const {
  switch (type) {
    case CarType::Taxi: return taxiCrashCount;
    case CarType::Ambulance: return ambulanceCrashCount;
    case CarType::Firebrigade: return fireCrashCount;
    case CarType::NoCrash: break;
  }
  return 0;
}

// A kind with target 0 is never short, since 0 < 0 is false, so it does not hold up the finish.
bool CrashStats::stillToCollect(CarType type) const { return countOf(type) < targetOf(type); }

void CrashStats::UpdateStats(CarType type) {
  const auto row = std::ranges::find(kRows, type, &Row::type);
  if (row == std::end(kRows)) return;
  // With a target of 3, a fourth taxi leaves the row at 3/3 but is still announced below.
  if (stillToCollect(type)) {
    ++(type == CarType::Taxi ? taxiCrashCount : type == CarType::Ambulance ? ambulanceCrashCount : fireCrashCount);
  }
  crashText->text = row->destroyed;
  crashText->object()->setActive(false);  // its animation plays again
  crashText->object()->setActive(true);
  fillRows();

  const bool allDown = std::ranges::none_of(kRows, [this](const Row& r) { return stillToCollect(r.type); });
  // Further smashes during the delay or after the finish pass here again; the two tests keep them
  // from scheduling a second finish.
  if (allDown && !isInvoking("GameFinished") && !GameOver) invoke("GameFinished", kFinishDelay);
}

void CrashStats::fillRows() {
  size_t next = 0;
  for (const Row& row : kRows) {
    // Unwanted kinds are skipped without leaving a gap: with targets only for taxi and fire
    // brigade, these take rows 0 and 1 and row 2 is blanked below.
    if (targetOf(row.type) == 0) continue;
    title[next]->text = row.title;
    totalCount[next]->text = fmt::format("{}/{}", countOf(row.type), targetOf(row.type));
    ++next;
  }
  for (size_t i = 0; i < title.size(); ++i) {
    if (i >= next) title[i]->text = totalCount[i]->text = "";
    // Each row sits on a chip of its own, which an empty row leaves off.
    title[i]->object()->parent()->setActive(i < next);
  }
}

void CrashArrow::Start() {
  if (CrashStats::targetOf(kind) == 0) object()->setActive(false);
}

void CrashArrow::Update() {
  vec3 at = object()->localPosition();
  const float goal = updistance ? targetPosition : initialPosition;
  at.y = moveTowards(at.y, goal, kSpeed * Time::deltaTime());
  // The exact comparison relies on moveTowards stopping on the goal itself rather than passing it.
  if (at.y == goal) updistance = !updistance;
  object()->setLocalPosition(at);
}

}  // namespace cc
