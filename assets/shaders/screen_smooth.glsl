// Finds which way an edge runs from the brightness at the pixel's corners, and averages along it.
#include "screen.glsl"

#ifndef VERTEX
void main() {
  vec2 corner = _Step.xy;
  float lowerLeft = screenAt(-corner).g;
  float lowerRight = screenAt(vec2(corner.x, -corner.y)).g;
  float upperLeft = screenAt(vec2(-corner.x, corner.y)).g;
  float upperRight = screenAt(corner).g;
  vec2 along = vec2(lowerLeft + lowerRight - upperLeft - upperRight, lowerRight + upperRight - lowerLeft - upperLeft);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.06), -2.0, 2.0) * corner * 0.8;
  fragColor = (screenAt(along) + screenAt(-along)) * 0.5;
}
#endif
