/*
 * Makes pick-ups from a table of designs, and the trigger that removes those left behind. A name
 * is looked up once, and the result carries a function that builds the pick-up on demand, along
 * with the burst and the sound for collecting it.
 */
#include "content/prefabs/pick_ups.h"

#include "content/models/effects.h"
#include "content/models/pickup_models.h"
#include "content/sounds/sounds.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/physics/physics.h"
#include "world/pick_up.h"

namespace cc {
namespace {

const vec3 kReach{1.4f, 1.6f, 1.4f};
// Deep enough that no frame carries it past a pick-up, and clear of the road and the barriers.
const vec3 kSweeperSize{13, 2, 30};
constexpr float kSweeperHeight = 1.3f;

struct Design {
  std::string_view name;
  PickUpLook look;
  uint32_t burstColor;
  Sound sound;
};

// One row for each name, as the search stops at the first match. The rows last as long as the
// program, which lets the prefab function keep a pointer to its row.
constexpr Design kDesigns[] = {
    {pickUp::kGoldCoin, PickUpLook::GoldCoin, 0xffc629, Sound::PickGoldCoin},
    {pickUp::kSilverCoin, PickUpLook::SilverCoin, 0xdce8ff, Sound::PickSilverCoin},
    {pickUp::kBooster, PickUpLook::Booster, 0x22a8ff, Sound::PickNos},
    {pickUp::kGoldenBooster, PickUpLook::GoldenBooster, 0xffa81a, Sound::PickGoldenNos},
    {pickUp::kCard, PickUpLook::Card, 0xc070ff, Sound::PickCard},
    {pickUp::kFuel, PickUpLook::Fuel, 0x8ad818, Sound::PickFuel},
    {pickUp::kHealth, PickUpLook::Health, 0xff3355, Sound::PickHealth},
    {pickUp::kFireBoost, PickUpLook::FireBoost, 0xff7a1a, Sound::PickFireBoost},
    {pickUp::kGhost, PickUpLook::Ghost, 0xb8f0ff, Sound::PickGhost},
    {pickUp::kShield, PickUpLook::Shield, 0x22d8ff, Sound::PickShield},
    {pickUp::kMagnet, PickUpLook::Magnet, 0xff5a5a, Sound::PickMagnet},
    {pickUp::kMagicBox, PickUpLook::MagicBox, 0xff3cb4, Sound::PickMagicBox},
    {pickUp::kWordHunt, PickUpLook::WordHunt, 0xffc629, Sound::PickMagicBox},
    {pickUp::kSeasonHunt, PickUpLook::SeasonHunt, 0x7affc8, Sound::PickMagicBox},
    {pickUp::kSurprise, PickUpLook::Surprise, 0xffe060, Sound::PickSurprise},
};

Ref<Object> buildPickUp(const Design& design) {
  const auto root = newObject(fmt::format("{} pick-up", design.name));
  root->add<PickUpHandler>();
  // The trigger child bears the design's plain name, while the root has a longer one. It is raised
  // to pick-up height, and the model hangs from the root beside it.
  const auto trigger = root->addChild(std::string(design.name), {0, kPickUpHeight, 0});
  trigger->layer = layers::kPickUp;
  const auto collider = trigger->add<Collider>();
  collider->isTrigger = true;
  collider->size = kReach;
  buildPickUpModel(design.look, root);
  return root;
}

}  // namespace

PickUpKind pickUpKind(std::string_view name) {
  const Design* design = std::ranges::find(kDesigns, name, &Design::name);
  // Thrown here, at the lookup, so a wrong name shows up before any pick-up is to be built.
  if (design == std::end(kDesigns)) throw GameError(fmt::format("there is no pick-up called {}", name));
  // The burst is made at once and is coloured to suit the design; only the pick-up itself waits
  // for the call.
  return {.prefab = [design] { return buildPickUp(*design); },
          .particles = effects::pickBurst(rgb(design->burstColor)),
          .clip = clip(design->sound)};
}

Ref<Object> buildPickUpSweeper() {
  const auto sweeper = newObject("Pick-up sweeper");
  sweeper->layer = layers::kPickUp;
  // Kinematic, so that forces and gravity leave it where it is put.
  sweeper->add<Rigidbody>()->isKinematic = true;
  const auto collider = sweeper->add<Collider>();
  collider->isTrigger = true;
  collider->size = kSweeperSize;
  // Puts the whole box behind the origin, from 0 to -30 m, so nothing ahead is swept away. In
  // height it spans 0.3 to 2.3 m above the origin.
  collider->center = {0, kSweeperHeight, -kSweeperSize.z / 2};
  sweeper->add<PickUpDestroy>();
  return sweeper;
}

}  // namespace cc
