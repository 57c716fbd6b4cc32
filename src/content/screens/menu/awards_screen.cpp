/*
 * Builds the awards page: a card with the challenge and race awards on two tabs, and an empty
 * group beside it for the daily goals. Rows come from the awards table; addRow draws one and
 * returns its claim button, tick and lock, which are appended to the lists of AwardsScreen. The
 * claim buttons call that component back with the row's index, so it is created first and each
 * list must keep the order of its table. The goals group is only published in scene.awardsGoals,
 * to be filled separately.
 */
#include "content/screens/menu/shell_screens.h"
#include "core/level_table.h"
#include "rewards/awards.h"
#include "rewards/awards_table.h"

namespace cc {
namespace {

using namespace theme;

// The height holds only until addAwardLists stretches the card to the screen.
const vec2 kListCard{668, 540};
const vec2 kRowSize{620, 88};
const vec2 kClaimSize{140, kSmallestControl};
constexpr float kFoot = 22;
constexpr float kCardsTop = 158;  // below the title
// The goals' right inset is kMargin + 668 + 14, which leaves exactly this gap before the list
// card.
constexpr float kCardsGap = 14;

struct RowLook {
  std::string name;  // of its claim button
  Sprite trophy;
  std::string title;
  std::string detail;
  std::string locked;  // what it waits for
};

// A line of the list: what it is, what it pays, and its claim button, tick or lock on the right.
AwardsScreen::Row addRow(const Widget& list, const RowLook& look, int gold, int silver) {
  const Widget row = list.panel(kRowSize);
  row.image(look.trophy, 64).at(anchor::kLeft, {18, 0});
  row.heading(look.title, 24).shadow().at(anchor::kTopLeft, {96, -14});
  row.caption(look.detail, kMuted).at(anchor::kBottomLeft, {96, 16}).width(200);
  const Widget pays = row.column(4).at(anchor::kLeft, {318, 0});
  pays.chip(sprites::goldCoin(), std::to_string(gold), 124).size({124, 36});
  // A silver reward of 0 gets no chip, and the gold chip then has the column to itself. Race rows
  // pass 0.
  if (silver > 0) pays.chip(sprites::silverCoin(), std::to_string(silver), 124).size({124, 36});

  // Button, tick and lock share this one place and all start hidden, so it stays blank until
  // AwardsScreen shows the one that applies.
  const Widget state = row.group("state", kClaimSize).at(anchor::kRight, {-16, 0});
  AwardsScreen::Row parts;
  parts.claimBtn = state.button(look.name, "CLAIM", Style::Green).size(kClaimSize).pulsing(1.04f).silent().hidden();
  parts.rewardRecieved = state.image(sprites::tick(), 52).hidden();
  const Widget lockedState = state.group("locked").hidden();
  lockedState.icon(icon::kLock, 24).color(kMuted).at(anchor::kTop, {0, -2});
  lockedState.caption(look.locked, kMuted).at(anchor::kBottom, {0, 2}).width(kClaimSize.x);
  parts.inCompleteStatus = lockedState;
  return parts;
}

Widget addList(const Widget& page, std::string name) {
  constexpr float kListTop = 98;  // below the tabs and the count
  const Widget list = page.list(std::move(name), {kListCard.x - 24, 0}, 1, 10).fill(12, 12, 12, kListTop);
  // Rows must go into the content part and not into the list itself, so callers get only that.
  return list.part("content");
}

void addChallengeList(const Widget& page, Ref<AwardsScreen> awards) {
  awards->challengesCompletedTxt.push_back(
      page.label("", 22).named("awards.completed").color(kGold).at(anchor::kTopRight, {-24, -78}));
  const Widget list = addList(page, "challenges");
  const AwardsTable& table = awardsTable();
  // Rows count from 0, but names and levels from 1: row 0 shows CHALLENGE 1, reads
  // challengeLevel(1) and sends 0 when claimed.
  for (int row = 0; row < AwardsTable::kChallengeAwards; ++row) {
    const RowLook look{fmt::format("awards.challenge.{}", row + 1), sprites::goldTrophy(),
                       fmt::format("CHALLENGE {}", row + 1), challengeLevel(row + 1).challengeName, "WIN IT"};
    awards->challenges.push_back(
        addRow(list, look, table.challengesGoldReward[row], table.challengesSilverReward[row]));
    // back() is the row just appended, so the index sent by the click equals its position in
    // awards->challenges.
    Widget(awards->challenges.back().claimBtn).onClick(awards, &AwardsScreen::ClaimChallengesReward, row);
  }
}

void addRaceList(const Widget& page, Ref<AwardsScreen> awards) {
  page.label("Win the career races of the drag strip", 22).color(kGold).at(anchor::kTopRight, {-24, -78});
  const Widget list = addList(page, "races");
  const AwardsTable& table = awardsTable();
  // racesRace sets the number of rows, and racesRewards is read at the same index, so the two must
  // be equally long.
  for (int row = 0; row < int(table.racesRace.size()); ++row) {
    // The race to win comes from the table and need not equal row + 1. Texts use the race, while
    // the button's name and its click use the row.
    const int race = table.racesRace[row];
    const RowLook look{fmt::format("awards.race.{}", row + 1), sprites::silverTrophy(), fmt::format("RACE {}", race),
                       race == 1 ? "Win your first race" : fmt::format("Win career race {}", race),
                       fmt::format("RACE {}", race)};
    awards->races.push_back(addRow(list, look, table.racesRewards[row], 0));
    Widget(awards->races.back().claimBtn).onClick(awards, &AwardsScreen::ClaimRaceReward, row);
  }
}

// Challenges and races on two tabs.
void addAwardLists(const Widget& body, Ref<AwardsScreen> awards) {
  // As tall as the screen allows: a taller screen shows more of the list.
  const Widget card = body.card(kListCard, kGold).at(anchor::kBottomRight, {-kMargin, kFoot});
  // With the top anchor at the parent's top and the bottom one left at its foot, the height passed
  // to size() is a difference from the parent's. A parent 720 high gives 720 - (22 + 158) = 540.
  // Call at() first, as this builds on the anchors it sets.
  card.get<RectTransform>()->anchorMax.y = 1;
  card.size({kListCard.x, -(kFoot + kCardsTop)});
  const Widget challenges = card.group("challenge awards");
  const Widget races = card.group("race awards").hidden();
  // Captures the two groups by value, because the choice keeps this callback after the function
  // has returned.
  const auto choose = [challenges, races](int index) {
    challenges->setActive(index == 0);
    races->setActive(index == 1);
  };
  card.choice({{"awards.challenges", "CHALLENGES"}, {"awards.races", "RACES"}}, choose, 200)
      .at(anchor::kTopLeft, {20, -16})
      .select(0);
  addChallengeList(challenges, awards);
  addRaceList(races, awards);
}

}  // namespace

void addAwards(MenuScene& scene) {
  const Ref<AwardsScreen> awards = scene.addFeature<AwardsScreen>();
  awards->popUp = scene.rewardPopUp;
  awards->awardsBadge = scene.main.awardsBadge;
  scene.main.awards.onClick(awards, &AwardsScreen::GoToAwardsPanel);

  const Screen page = scene.pages.page("awards", "AWARDS");
  scene.menu->setPanel(Panel::Awards, page);
  // The goals take what the list leaves, so a wide screen leaves no hole between them.
  scene.awardsGoals =
      page.body.group("daily goals", vec2(0)).fill(kMargin, kMargin + kListCard.x + kCardsGap, kFoot, kCardsTop);
  addAwardLists(page.body, awards);
}

}  // namespace cc
