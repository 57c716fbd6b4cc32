// Vertex colour times _Color times an optional _MainTex, in haze.
#include "common.glsl"

varying vec4 vTint;
varying vec3 vHaze;
#ifdef TEXTURED
varying vec2 vUv;
#endif

#ifdef VERTEX
uniform vec4 _Color;

void main() {
  vec3 position = scenePosition();
  gl_Position = project(position);
  vec4 color = aColor * _Color;
  float haze = hazeAt(position);
#ifdef OPAQUE
  color.a = 1.0;
#endif
  vTint = vec4(color.rgb * color.a * (1.0 - haze), color.a);
#ifdef ADDITIVE
  vHaze = vec3(0.0);
#else
  vHaze = uHaze.rgb * haze * color.a;
#endif
#ifdef TEXTURED
  vUv = aData.xy;
#endif
}
#else
uniform sampler2D _MainTex;

void main() {
#ifdef TEXTURED
  vec4 texel = texture(_MainTex, vUv, -0.6);
#else
  vec4 texel = vec4(1.0);
#endif
  fragColor = texel * vTint + vec4(vHaze * texel.a, 0.0);
}
#endif
