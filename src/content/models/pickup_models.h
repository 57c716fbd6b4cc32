#pragma once

#include "platform/render/material.h"
#include "platform/scene/scenes.h"

namespace cc {

class Object;
class TextMesh;

enum class PickUpLook {
  GoldCoin,
  SilverCoin,
  Booster,
  GoldenBooster,
  Card,
  Fuel,
  Health,
  FireBoost,
  Ghost,
  Shield,
  Magnet,
  MagicBox,
  WordHunt,
  SeasonHunt,
  Surprise,
  Star,
};

inline constexpr int kPickUpLookCount = int(PickUpLook::Star) + 1;
// Of a pick-up's middle above its origin, which is on the road.
inline constexpr float kPickUpHeight = 0.95f;

// About 1.3 m across and seen from -z. It glows, turns and bobs by itself.
struct PickUpModel {
  Ref<Object> root;
  Ref<TextMesh> letter;  // the word hunt's only
};

PickUpModel buildPickUpModel(PickUpLook look, Ref<Object> parent);

// Points down at its origin from 1.3 m above; it turns by itself and leaves the bobbing to its owner.
Ref<Object> buildTargetArrowModel(Ref<Object> parent);

// 2.7 m wide and 1.5 m high with its origin on the road. The halos start switched off.
struct LaneBarrierModel {
  Ref<Object> root;
  Ref<Object> redHalo, redHalo1, blueHalo, blueHalo1;
};

LaneBarrierModel buildLaneBarrierModel(Ref<Object> parent);

// One material of each shader that pick-ups and their arrow draw with, for the warm-up.
std::vector<MaterialPtr> pickUpMaterials();

LoadJobs pickUpModelJobs();

}  // namespace cc
