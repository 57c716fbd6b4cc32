// Finds which way an edge runs from the brightness at the pixel's corners, and averages along it.
#include "screen.glsl"

#ifndef VERTEX
float brightnessAt(vec2 offset) { return dot(screenAt(offset).rgb, vec3(0.35, 0.5, 0.15)); }

void main() {
  vec2 corner = _Step.xy;
  float lowerLeft = brightnessAt(-corner);
  float lowerRight = brightnessAt(vec2(corner.x, -corner.y));
  float upperLeft = brightnessAt(vec2(-corner.x, corner.y));
  float upperRight = brightnessAt(corner);
  vec2 along = vec2(lowerLeft + lowerRight - upperLeft - upperRight, lowerRight + upperRight - lowerLeft - upperLeft);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.06), -2.0, 2.0) * corner * 0.8;
  fragColor = (screenAt(along) + screenAt(-along)) * 0.5;
}
#endif
