// One direction of a Gaussian blur.
#include "screen.glsl"

#ifndef VERTEX
void main() {
  vec2 near = _Step.xy * 1.385;
  vec2 far = _Step.xy * 3.231;
  fragColor = screenAt(vec2(0.0)) * 0.228 + (screenAt(near) + screenAt(-near)) * 0.316 +
              (screenAt(far) + screenAt(-far)) * 0.07;
}
#endif
