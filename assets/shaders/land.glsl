// Land and water: a baked colour with a grain over it. data = (u, v, shelter from the haze, drift); the colour's alpha
// is the grain's strength.
#include "common.glsl"
#include "distance_fade.glsl"

varying vec4 vColor;
varying vec3 vGrain;

#ifdef VERTEX
void main() {
  vec3 position = scenePosition();
  gl_Position = project(position);
  float haze = hazeAt(position);
  vColor = vec4(applyHaze(aColor.rgb, haze * (1.0 - aData.z)), presenceAt(position));
  vGrain = vec3(aData.xy - vec2(fract(uTime * 0.02) * aData.w, 0.0), aColor.a * (1.0 - haze));
}
#else
uniform sampler2D _MainTex;

void main() {
  float grain = (texture(_MainTex, vGrain.xy).r - 0.4) * vGrain.z;
  fragColor = vec4(min(vColor.rgb + grain * (0.15 + vColor.g), 1.0), 1.0) * vColor.a;
}
#endif
