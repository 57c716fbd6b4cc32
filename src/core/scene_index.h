/*
 * Names the scenes' build indices and turns an environment's number into one.
 */
#pragma once

// The scenes' build indices.
namespace cc::sceneIndex {

inline constexpr int kSplash = 0;
inline constexpr int kMenu = 1;
inline constexpr int kLoading = 2;
inline constexpr int kDay = 3;
inline constexpr int kCountryside = 4;
inline constexpr int kNight = 5;
inline constexpr int kSnow = 6;
inline constexpr int kTrack = 7;

inline constexpr const char* kLoadingName = "LoadingScreen";

// Relies on the road scenes being consecutive from kDay: environment 2 gives 3 + 2 = 5, kNight.
constexpr int ofEnvironment(int environment) { return kDay + environment; }

}  // namespace cc::sceneIndex
