// Scenery whose light is baked into its vertex colours. data = (u, v, shelter from the haze, unused).
#include "common.glsl"
#include "distance_fade.glsl"

varying vec4 vColor;
#ifdef TEXTURED
varying vec3 vUvHaze;
#endif

#ifdef VERTEX
void main() {
  vec3 position = scenePosition();
  gl_Position = project(position);
  float haze = hazeAt(position) * (1.0 - aData.z) * (1.0 - 0.3 * saturate(aPosition.y / 70.0));
#ifdef TEXTURED
  vUvHaze = vec3(aData.xy, haze);
  vColor = vec4(aColor.rgb, presenceAt(position));
#else
  vColor = vec4(applyHaze(aColor.rgb, haze), presenceAt(position));
#endif
}
#else
uniform sampler2D _MainTex;

void main() {
#ifdef TEXTURED
  vec3 color = applyHaze(texture(_MainTex, vUvHaze.xy, -0.5).rgb * vColor.rgb, vUvHaze.z);
#else
  vec3 color = vColor.rgb;
#endif
#ifdef OPAQUE
  fragColor = vec4(color, 1.0);
#else
  fragColor = vec4(min(color, 1.0), 1.0) * vColor.a;
#endif
}
#endif
