// A matt surface lit at its vertices: vertex colour times _Color times an optional _MainTex. data.w makes it glow.
#define TAKES_SHADOWS
#include "tinted.glsl"

#ifdef VERTEX
vec3 shade(vec3 color, vec3 position, float sun) {
  vec3 normal = sceneNormal();
  vec3 light = ambientLight(normal) + sunLight(normal) * sun + lampLight(position, normal);
  return mix(toScreen(toLinear(color) * light), color, aData.w);
}
#endif
