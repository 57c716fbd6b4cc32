// A matt surface lit at its vertices: vertex colour times _Color times an optional _MainTex. data.w makes it glow.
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
  vec3 normal = sceneNormal();
  gl_Position = project(position);
  vec4 color = aColor * _Color;
#ifdef OPAQUE
  color.a = 1.0;
#endif
  vec3 light = ambientLight(normal) + sunLight(normal) + lampLight(position, normal);
  vec3 shaded = mix(toScreen(toLinear(color.rgb) * light), color.rgb, aData.w);
  float haze = hazeAt(position);
  vTint = vec4(shaded * (1.0 - haze), 1.0) * color.a;
  vHaze = uHaze.rgb * haze * color.a;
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
