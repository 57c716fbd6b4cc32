#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace cc {

// The settings of scoring and paying a run.
struct QJ_VantorProperties {
  // Read and checked at the first call.
  static const QJ_VantorProperties& Instance();

  int _minimumSpeedForGainScore = 0;  // km/h
  int _minimumSpeedForHighSpeed = 0;
  uint32_t trafficCarsLayer = 0;  // a mask of one layer
  int _totalDistanceMoneyMP = 0;  // coins per kilometre, per near miss and per second
  int _totalNearMissMoneyMP = 0;
  int _totalOverspeedMoneyMP = 0;
  int _totalOppositeDirectionMP = 0;
  AudioClip nearMissAudioClip;
  AudioClip labelSlideAudioClip;
  AudioClip countingPointsAudioClip;

  bool isTrafficLayer(int layer) const { return (trafficCarsLayer >> layer & 1) != 0; }
};

}  // namespace cc
