#pragma once

namespace cc {

namespace tags {
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kCameraPoint = "CameraPoint";  // what the follow camera looks at
inline constexpr const char* kCutSceneCamera = "cutscenecam";
inline constexpr const char* kHeliLane = "HeliLane";
inline constexpr const char* kJammer = "Jammer";
inline constexpr const char* kLaneClosed = "LaneClosed";
inline constexpr const char* kHeliLaneClosed = "HeliLaneClosed";
}  // namespace tags

// A pick-up is known by the name of its collider's object, which is a direct child of the pick-up.
namespace pickUp {
inline constexpr const char* kGoldCoin = "GoldCoin";
inline constexpr const char* kSilverCoin = "SilverCoin";
inline constexpr const char* kBooster = "Booster";
inline constexpr const char* kGoldenBooster = "GBooster";
inline constexpr const char* kCard = "Card";
inline constexpr const char* kFuel = "Fuel";
inline constexpr const char* kHealth = "Health";
inline constexpr const char* kFireBoost = "FireBoost";
inline constexpr const char* kGhost = "GhostEffect";
inline constexpr const char* kShield = "ShieldEffect";
inline constexpr const char* kMagnet = "Magnet";
inline constexpr const char* kMagicBox = "MagicBox";
inline constexpr const char* kWordHunt = "WordHunt";
inline constexpr const char* kSeasonHunt = "SeasonHunt";
inline constexpr const char* kSurprise = "Surprise";
}  // namespace pickUp

// The name of the trigger under the helicopter's spotlight.
inline constexpr const char* kHeliCircleName = "heliCircle";

}  // namespace cc
