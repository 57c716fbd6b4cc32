// Smears the picture away from the point that the car drives toward.
#include "screen.glsl"

#ifndef VERTEX
uniform float _Amount;

const vec2 kVanishingPoint = vec2(0.5, 0.56);

void main() {
  vec2 stride = (kVanishingPoint - vUv) * _Amount * 0.035 * vWeight;
  // Starting each pixel at its own fraction of a stride hides how few samples there are.
  float start = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403)));
  vec3 sum = screenAt(stride * start).rgb + screenAt(stride * (start + 1.0)).rgb + screenAt(stride * (start + 2.0)).rgb;
  fragColor = vec4(sum / 3.0, 1.0) * min(vWeight * 2.0, 1.0);
}
#endif
