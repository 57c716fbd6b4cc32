/*
 * Runs two collecting hunts, one for the letters of a word and one for season items, each on its
 * own value of saved::currentdate. startHunts loads the word after a short delay; runHunts then
 * places one item at a time and removes it once the car has passed. A miss or a pick arms the
 * countdown again, a miss with half the wait. The word's progress is saved at each pick, so a
 * later run can resume it.
 */
#include "core/saved_keys.h"
#include "platform/render/text_mesh.h"
#include "world/hunt_words.h"
#include "world/timed_spawner.h"

namespace cc {
namespace {

constexpr int kWordHuntDay = 1;
constexpr size_t kWordGoal = 3;
constexpr int kSeasonHuntDay = 2;
constexpr int kSeasonGoal = 5;
constexpr int kPicksPerRun = 3;
constexpr float kAhead = 150;

constexpr float kWordSetUpDelay = 2;
constexpr float kLastLetterDelay = 0.2f;
constexpr float kNextWordDelay = 1;
constexpr float kLetterInterval = 44;
constexpr float kMissedLetterInterval = 22;
constexpr float kSeasonInterval = 54;
constexpr float kMissedSeasonInterval = 27;

// A goal string too short to hold the entry counts as closed, which also keeps the index in range.
bool isWordGoalOpen() {
  const std::string goals = saved::DailyGoal.get();
  return goals.size() > kWordGoal && goals[kWordGoal] == '0';
}

// Exchanging the reference for an empty one makes a passed item count once, so the countdown is
// not armed anew in each frame.
bool removeIfPassed(Ref<Object>& item, float carZ) {
  if (!item || item->position().z >= carZ) return false;
  destroy(std::exchange(item, {}));
  return true;
}

}  // namespace

void SpawnPickUps2::startHunts() {
  after(kWordSetUpDelay, [this] { WordSetting2(); });
}

// WordNo counts from 1. Past the end of the list nothing is loaded, and since getNewWord has
// cleared currentWord by then, no more letters are placed.
void SpawnPickUps2::WordSetting2() {
  const int number = saved::WordNo.get(1);
  if (number < 1 || number > int(kHuntWords.size())) return;
  CompleteWord = std::string(kHuntWords[number - 1]);
  if (saved::CurrentWord.get().empty()) saved::CurrentWord.set(CompleteWord);
  currentWord = saved::CurrentWord.get();
}

void SpawnPickUps2::getNewWord() {
  currentWord.clear();
  saved::CurrentWord.set("");
  saved::WordNo.add(1);
  WordSetting2();
}

void SpawnPickUps2::runHunts() {
  const int day = saved::currentdate.get();
  if (day == kWordHuntDay && isWordsHunt && isWordGoalOpen()) {
    // isDue is asked first, so the countdown also runs while no word is loaded.
    if (letters.isDue() && !currentWord.empty()) {
      letters.on = false;
      InstantiatedWordHunt = placeAhead(WordHunt.prefab, kAhead);
      InstantiatedWordHunt->getInChildren<TextMesh>()->text = currentWord.substr(0, 1);
    }
    if (removeIfPassed(InstantiatedWordHunt, playerZ())) letters.arm(kMissedLetterInterval);
  }
  if (day == kSeasonHuntDay && isSeasonHunt) {
    if (seasonItems.isDue()) {
      seasonItems.on = false;
      // Once the season goal is reached nothing is placed, so nothing can be passed or picked to
      // arm the schedule again.
      if (saved::SeasonHunt.get() < kSeasonGoal) InstantiatedSeasonHunt = placeAhead(SeasonHunt.prefab, kAhead);
    }
    if (removeIfPassed(InstantiatedSeasonHunt, playerZ())) seasonItems.arm(kMissedSeasonInterval);
  }
}

void SpawnPickUps2::OnWordHuntPicked(Ref<Object> met) {
  if (!isWordsHunt || currentWord.empty()) return;
  // With "CAR" left, picking C leaves "AR". The last letter is not erased here but stays until
  // getNewWord replaces the word.
  const bool completes = currentWord.size() == 1;
  if (completes) {
    after(kNextWordDelay, [this] { getNewWord(); });
  } else {
    currentWord.erase(0, 1);
  }
  // The result is worked out now and stored later: going from "AR" to "R" stores true, and picking
  // the R stores false.
  after(kLastLetterDelay, [oneLeft = !completes && currentWord.size() == 1] { saved::last.set(oneLeft); });
  saved::CurrentWord.set(currentWord);
  playPick(WordHunt, met);
  InstantiatedWordHunt = {};
  // The third pick gives 3 < 3, which ends the word hunt for this run.
  isWordsHunt = ++WordCounter < kPicksPerRun;
  letters.arm(kLetterInterval);
}

void SpawnPickUps2::OnSeasonHuntPicked(Ref<Object> met) {
  if (!isSeasonHunt) return;
  playPick(SeasonHunt, met);
  InstantiatedSeasonHunt = {};
  isSeasonHunt = ++SeasonHuntCounter < kPicksPerRun;
  seasonItems.arm(kSeasonInterval);
}

}  // namespace cc
