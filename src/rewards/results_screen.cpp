/*
 * Banks a finished run and then plays its results as a chain of routines. ShowPanel() starts the
 * first, which credits score and coins before its first wait and then reveals the figures; the
 * second counts the coins up and passes on to the experience bar. Meanwhile Update() watches for a
 * completed share or ad and adds the extra score or coins. Each payment sits behind its own flag,
 * so repeated signals cannot pay twice.
 */
#include "rewards/results_screen.h"

#include "core/game_mode.h"
#include "core/game_play_handler.h"
#include "core/general.h"
#include "core/player_handler.h"
#include "core/saved_keys.h"
#include "modes/challenges.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/scene/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/count_animation.h"
#include "rewards/double_coins.h"
#include "rewards/double_money.h"

namespace cc {
namespace {

constexpr float kBeat = 0.25f;
constexpr float kCoveredFarClip = 2;  // the screen covers the world, which need not be drawn
constexpr int kLeastMultiplier = 2;
constexpr int kMostMultiplier = 4;
constexpr const char* kDragTitles[] = {"Perfect Shift", "Good Shift", "Perfect Start"};

void hideWorld() {
  // There may be no main camera, in which case nothing needs hiding.
  if (const Ref<Camera> camera = Camera::main()) camera->farClipPlane = kCoveredFarClip;
}

// Readies a counter in a fixed order: the end value as its text, the reset, then the start value.
// The opening routines call Count() later, when the counter's turn comes.
void armCounter(Ref<CountAnimation> counter, int from, int to) {
  counter->get<Text>()->text = std::to_string(to);
  counter->Reset();
  counter->GetNumber02(float(from));
}

}  // namespace

void GUI_GameOver::OnEnable() {
  if (device::isOnline()) analytics::send("CompletePanel_v1292");
}

void GUI_GameOver::Start() { hideWorld(); }

void GUI_GameOver::ShowPanel() {
  // Keeps a second call from paying the same run again.
  if (std::exchange(shown, true)) return;
  hideWorld();
  thisPlayer = QJ_PlayerHandler::instance;
  startRoutine(PlayScreen01());
  General::gameOver = true;
  if (isGameMode(GameMode::Challenge)) saved::playerdeaths(saved::ChallengeNumber.get()).add(1);
}

// The score and the coins of the run are banked in one frame, before any of it is shown.
Routine GUI_GameOver::PlayScreen01() {
  // The order matters: creditScore() saves the halved score that the experience is worked out
  // from, and showFigures() fills the payout that creditCoins() banks.
  creditScore();
  showFigures();
  creditCoins();
  if (isGameMode(GameMode::Endless)) headingText->text = "G a m e   O v e r";
  if (isGameMode(GameMode::Challenge)) {
    if (!Mode_Challenges::complete) co_await Seconds(2 * kBeat);
    playAgain->text = Mode_Challenges::complete ? "Next" : "Play Again";
  }
  co_await Seconds(kBeat);
  screen01->setActive(true);
  scoreCount->Count();
  co_await Seconds(kBeat);
  for (const Row& row : rows) {
    row.root->setActive(true);
    slideSound->play();
    co_await Seconds(kBeat);
  }
  startRoutine(PlayScreen02());
}

void GUI_GameOver::creditScore() {
  score = int(thisPlayer->score);
  saved::TotalScore.add(score);
  // Halves the unrounded score, so 5 gives 2 and 7 gives 4, while 5.9 gives 3.
  saved::TEMPSCORE.set(int(std::nearbyint(thisPlayer->score / 2)));  // halves go to the even neighbour
  armCounter(scoreCount, 0, score);
  totalScoreText->text = std::to_string(saved::TotalScore.get());
}

void GUI_GameOver::showFigures() {
  const bool dragRace = isGameMode(GameMode::Drag);
  payout = payoutOf(*thisPlayer, dragRace);
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].value->text = payout.rows[i].figure;
    // Outside a drag race the rows keep their own titles and icons. In one, the first row still
    // does, and row 1 takes title and icon 0.
    if (!dragRace || i == 0) continue;
    rows[i].title->text = kDragTitles[i - 1];
    rows[i].icon->sprite = iconImage[i - 1];
    rows[i].unit->setActive(false);
  }
}

Routine GUI_GameOver::PlayScreen02() {
  // The run is paid, so a player in a hurry may leave from here on.
  bottomButtons->setActive(true);
  totalRow->setActive(true);
  slideSound->play();
  co_await Seconds(kBeat);
  for (const Row& row : rows) {
    row.bonus->setActive(true);
    row.bonusCount->Count();
    slideSound->play();
    co_await Seconds(kBeat);
  }

  totalMoneyCount->Count();
  coinShower->setActive(payout.total() > 0);
  while (!totalMoneyCount->endedAnimation) co_await NextFrame();
  slideSound->play();
  co_await Seconds(kBeat);
  // The loop below also ends when this button is hidden. multiplyCoins() does that once the ad has
  // paid, so the experience bar does not wait for an offer already taken.
  doubleCoinsButton->setActive(true);
  doubleMoneyCount->Count();
  while (doubleCoinsButton->activeSelf() && !doubleMoneyCount->endedAnimation) co_await NextFrame();

  thisPlayer->object()->setActive(false);
  startRoutine(SetPlayerLevel());
}

// Only the plain total is banked here. The multiplier, 2 to 4, is drawn now so that the offer can
// show its result: a payout of 120 with X3 banks 120 and displays 360.
void GUI_GameOver::creditCoins() {
  for (size_t i = 0; i < rows.size(); ++i) armCounter(rows[i].bonusCount, 0, payout.rows[i].coins);
  rand = Random::range(kLeastMultiplier, kMostMultiplier + 1);
  bonusText->text = fmt::format("X{}", rand);
  armCounter(totalMoneyCount, 0, payout.total());
  armCounter(doubleMoneyCount, 0, payout.total() * rand);
  saved::Currency.add(payout.total());
  experiencePointsGainedText->text = std::to_string(CalculateExperiencePointsGained());
}

// Shown only: nothing banks it. A share and an ad each double the experience of the run after theirs.
int GUI_GameOver::CalculateExperiencePointsGained() {
  experiencePointsGained = saved::TEMPSCORE.get();
  // Each flag is cleared as it is used, so it counts for one run. With both set, 300 becomes 1200.
  for (const saved::Int& doubling : {saved::DoubleCheck, saved::DoubleCoin}) {
    if (doubling.get() != 1) continue;
    experiencePointsGained *= 2;
    doubling.set(0);
  }
  return experiencePointsGained;
}

// The exchange comes first, so a signal is consumed even if its saved flag is not 1. The saved
// flag itself stays set, for the experience of a later run.
void GUI_GameOver::Update() {
  if (std::exchange(*DoubleMoney::check, false) && saved::DoubleCheck.get() == 1) doubleScore();
  if (std::exchange(*DoubleCoins::check, false) && saved::DoubleCoin.get() == 1) multiplyCoins();
}

void GUI_GameOver::doubleScore() {
  if (std::exchange(scoreDoubled, true)) return;
  shareButton->setActive(false);
  // The score was banked once already, so adding it again makes the double.
  saved::TotalScore.add(score);
  totalScoreText->text = std::to_string(saved::TotalScore.get());
  armCounter(scoreCount, score, 2 * score);
}

void GUI_GameOver::multiplyCoins() {
  if (std::exchange(coinsMultiplied, true)) return;
  doubleCoinsButton->setActive(false);
  // The plain payout is already banked, so only the rest is added: 240 more for 120 coins at X3.
  saved::Currency.add(payout.total() * (rand - 1));
  armCounter(totalMoneyCount, 0, payout.total() * rand);
  // The shower may still be active from the first count; switching it off first makes this a fresh
  // activation.
  coinShower->setActive(false);
  coinShower->setActive(true);
}

void GUI_GameOver::ShowButons() { startRoutine(ShowBottomButtons()); }

// Plays just the sound, twice, a quarter of a second apart; PlayScreen02() is what reveals the
// buttons.
Routine GUI_GameOver::ShowBottomButtons() {
  for (int button = 0; button < 2; ++button) {
    co_await Seconds(kBeat);
    slideSound->play();
  }
}

void GUI_GameOver::PlayAgainButton() {
  QJ_GamePlayHandler::Instance()->RestartGame();
  screen04->setActive(false);
}

void GUI_GameOver::MainMenuButton() { QJ_GamePlayHandler::Instance()->MainMenu(); }

void GUI_GameOver::GarageEvent() { analytics::send("garage_v1292"); }

}  // namespace cc
