// Soft patches of colour around a pick-up. data.xy runs -1..1 across a patch; one whose data.z is 1 faces the camera.
#include "common.glsl"

varying vec4 vTint;
varying vec3 vPlace;  // z fades an upright patch out before the road cuts it off

#ifdef VERTEX
uniform vec4 _Color;

// Behind the model, so that the glow outlines it without washing it out.
const float kSetBack = 0.7;
// Mostly added light, but with enough cover to show its colour against a bright day.
const float kCover = 0.55;

void main() {
  vec3 origin = uModel[3].xyz;
  vec3 away = normalize(vec3(origin.x, 0.0, origin.z) + vec3(0.0, 0.0, 1e-3));
  vec3 facing = origin + vec3(away.z, 0.0, -away.x) * aPosition.x + vec3(0.0, aPosition.y, 0.0) + away * kSetBack;
  vec3 position = mix(scenePosition(), facing, aData.z);
  gl_Position = project(position);

  float pulse = 0.9 + 0.1 * sin(uTime * 5.0);
  float strength = aColor.a * _Color.a * pulse * smoothstep(2.0, 9.0, length(origin)) * (1.0 - hazeAt(position) * 0.6);
  vTint = vec4(_Color.rgb, kCover) * strength;
  vPlace = vec3(aData.xy, mix(1.0, aPosition.y * 2.0, aData.z));
}
#else
void main() {
  float inside = saturate(1.0 - dot(vPlace.xy, vPlace.xy));
  fragColor = vTint * inside * inside * saturate(vPlace.z);
}
#endif
