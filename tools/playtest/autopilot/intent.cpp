/*
 * Picks the plan for a frame by game mode: drag and challenge runs have plans of their own, and in
 * other modes the goal is the nearest of four kinds of pick-up ahead.
 */
#include "playtest/autopilot/intent.h"

#include "core/game_mode.h"
#include "core/player_handler.h"
#include "core/tags.h"
#include "playtest/road.h"

namespace cc::playtest {

std::optional<vec3> nextPickUp(std::initializer_list<std::string_view> names) {
  const float carZ = QJ_PlayerHandler::instance->object()->position().z;
  std::optional<vec3> nearest;
  for (const road::Thing& thing : road::pickUps()) {
    const vec3 position = thing.root->position();
    // A pick-up level with the car still counts as ahead, since just a smaller z is passed over.
    if (position.z < carZ || std::ranges::count(names, thing.name) == 0) continue;
    if (!nearest || position.z < nearest->z) nearest = position;
  }
  return nearest;
}

Intent winningIntent() {
  if (isGameMode(GameMode::Drag)) return dragIntent();
  if (isGameMode(GameMode::Challenge)) return levelIntent();
  return {.goal = nextPickUp({pickUp::kBooster, pickUp::kGoldenBooster, pickUp::kGoldCoin, pickUp::kSilverCoin}),
          .usesNos = true};
}

}  // namespace cc::playtest
