// Additive halos that face the camera. The four vertices of one share its centre; data = (corner, radii).
#include "common.glsl"
#include "distance_fade.glsl"

varying vec2 vCorner;
varying vec3 vLight;

#ifdef VERTEX
void main() {
  vec3 center = scenePosition();
  vec3 ahead = normalize(center);
  vec3 right = normalize(vec3(ahead.z, 0.0, -ahead.x));
  vec2 offset = aData.xy * aData.zw;
  gl_Position = project(center - ahead * 0.6 + right * offset.x + cross(ahead, right) * offset.y);
  vCorner = aData.xy;
  vLight = aColor.rgb * presenceAt(center) * (1.0 - 0.4 * hazeAt(center));
}
#else
void main() {
  float soft = max(1.0 - dot(vCorner, vCorner), 0.0);
  soft *= soft;
  float core = soft * soft;
  fragColor = vec4(vLight * (core * core * core * 0.7 + soft * 0.3), 0.0);
}
#endif
