// Flakes that fill a box round the camera and wrap about as it moves. data = (corner, radius, phase); the positions
// lie in a unit cube.
#include "common.glsl"

varying vec3 vFlake;  // corner, opacity

#ifdef VERTEX
uniform float _Amount;

const vec3 kBox = vec3(28.0, 13.0, 52.0);

void main() {
  vec3 fallen = vec3(0.6, -1.6 - aData.w, 0.0) * uTime;
  fallen.x += 0.4 * sin(uTime * 1.3 + aData.w * 40.0);
  vec3 inBox = fract(aPosition + (fallen - uEye) / kBox) - 0.5;
  vec3 center = inBox * kBox;
  vec3 ahead = normalize(center);
  vec3 right = normalize(vec3(ahead.z, 0.0, -ahead.x));
  gl_Position = project(center + (right * aData.x + cross(ahead, right) * aData.y) * aData.z);
  vFlake = vec3(aData.xy, _Amount * smoothstep(0.5, 0.35, length(inBox)) * smoothstep(1.0, 3.0, length(center)));
}
#else
void main() { fragColor = vec4(saturate(1.6 - 1.6 * dot(vFlake.xy, vFlake.xy)) * vFlake.z); }
#endif
