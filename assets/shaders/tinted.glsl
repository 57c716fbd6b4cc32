// The body of `unlit` and `lit`. The file that includes it defines shade(), and TAKES_SHADOWS if that needs the sun.
#include "common.glsl"

#if defined(SHADOWS) && defined(TAKES_SHADOWS)
#define SHADOWED
varying vec3 vPosition;
varying vec3 vShadowTint;
#endif
varying vec4 vTint;
varying vec3 vHaze;
#ifdef TEXTURED
varying vec2 vUv;
#endif

#ifdef VERTEX
uniform vec4 _Color;

vec3 shade(vec3 color, vec3 position, float sun);

void main() {
  vec3 position = scenePosition();
  gl_Position = project(position);
  vec4 color = aColor * _Color;
#ifdef OPAQUE
  color.a = 1.0;
#endif
  float haze = hazeAt(position);
  float unhazed = color.a * (1.0 - haze);
  vTint = vec4(shade(color.rgb, position, 1.0) * unhazed, color.a);
#ifdef SHADOWED
  vPosition = position;
  vShadowTint = shade(color.rgb, position, 0.0) * unhazed;
#endif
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
  vec4 tint = vTint;
#ifdef SHADOWED
  tint.rgb = mix(vShadowTint, tint.rgb, sunVisibility(vPosition));
#endif
  fragColor = tint + vec4(vHaze, 0.0);
#ifdef TEXTURED
  vec4 texel = texture(_MainTex, vUv, -0.6);
  fragColor = texel * tint + vec4(vHaze * texel.a, 0.0);
#endif
}
#endif
