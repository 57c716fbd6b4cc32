/*
 * Reads the scoring and payment settings from one TOML file and hands the same read-only object to
 * each caller. The traffic layer comes from the code's layer list, not from the file.
 */
#include "core/vantor_properties.h"

#include "core/layers.h"
#include "platform/store/table.h"

namespace cc {
namespace {

QJ_VantorProperties readProperties() {
  const Table file = Table::load("QJ_Assets/QJ_VantorProperties.toml");
  const Table coins = file.table("coins");
  const Table sounds = file.table("sounds");
  const auto sound = [&](std::string_view key) { return AudioClip::load(sounds.text(key)); };
  // Designated initialisers must keep the order in which the struct declares its fields, so a new
  // setting goes in the same place in both.
  return {._minimumSpeedForGainScore = file.integer("scoring_speed"),
          ._minimumSpeedForHighSpeed = file.integer("high_speed"),
          .trafficCarsLayer = 1u << layers::kTraffic,
          ._totalDistanceMoneyMP = coins.integer("per_kilometre"),
          ._totalNearMissMoneyMP = coins.integer("per_near_miss"),
          ._totalOverspeedMoneyMP = coins.integer("per_high_speed_second"),
          ._totalOppositeDirectionMP = coins.integer("per_wrong_way_second"),
          .nearMissAudioClip = sound("near_miss"),
          .labelSlideAudioClip = sound("label_slide"),
          .countingPointsAudioClip = sound("counting")};
}

}  // namespace

const QJ_VantorProperties& QJ_VantorProperties::Instance() {
  // A function-local static is initialised once, even when threads race to the first call.
  static const QJ_VantorProperties properties = readProperties();
  return properties;
}

}  // namespace cc
