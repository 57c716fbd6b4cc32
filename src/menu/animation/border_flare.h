#pragma once

#include "platform/scene/component.h"

namespace cc {

// A flare image, anchored at its parent's pivot, that runs round the parent's rectangle and swells in the middle of
// each edge. Edges 0 and 2 are upright; 1 and 3 are level.
class BorderFlare : public Component {
 protected:
  // Hides the flare and waits before calling Delay.
  void beginAfter(float seconds);
  void place(vec2 corner, float from, float to);
  // Runs one frame along that edge and answers the flare's swell.
  float advance(int edge, float speed, float intensity);
  // True when the edge has ended; the run then takes the ends of the edge that follows.
  bool handOver(int edge);
  bool handOver(float newStart, float newTarget);
  Rect frame() const;

 private:
  virtual void Delay() = 0;

  float start = 0;
  float target = 0;
  float lerpAmount = 0;
};

class FlareBorderMovement : public BorderFlare {
 public:
  float flareIntensity = 1;
  float flareHeightX = 0.012f;
  float flareWidthY = 0.015f;
  float flareSpeed = 0.065f;  // of an edge, per frame
  float factorX = 1;
  float factorY = 1;
  bool clockWiseDirection = false;
  bool isFirst = false;  // starts at the top left corner, not the bottom right
  int flareDirection = 0;
  int movement = 1;

  void UpdatingLerpPosition(float newStart, float newTarget);

 private:
  void Start() override;
  void Update() override;
  void Delay() override;
};

// A slower, fainter flare that lights a star at the end of each upright edge.
class OccilatorKesh : public BorderFlare {
 public:
  float Intensity = 1;
  std::vector<Ref<Object>> starsImg;  // two
  int Direction = 0;
  int Movement = 1;
  float SPEED = 0.0065f;

 private:
  void Start() override;
  void Update() override;
  void Delay() override;
};

}  // namespace cc
