// A glossy part lit per pixel: vertex colour times _Color, with data = (paint, gloss, metal, glow).
#include "common.glsl"
#include "glossy.glsl"

varying vec3 vNormal;
varying vec4 vViewAndHaze;
varying vec3 vColor;
varying vec4 vFinish;
varying vec3 vLamps;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
  vec3 position = scenePosition();
  gl_Position = project(position);
  vNormal = sceneNormal();
  vViewAndHaze = vec4(toViewer(position), hazeAt(position));
  vColor = aColor.rgb * _Color.rgb;
  vFinish = aData;
  vLamps = lampLight(position, vNormal);
}
#else
void main() {
  Surface surface = Surface(vColor, vFinish.y, vFinish.z, vFinish.w, vFinish.x, 1.0, 0.0);
  fragColor = vec4(applyHaze(shadeGlossy(surface, vNormal, vViewAndHaze.xyz, vLamps), vViewAndHaze.w), 1.0);
}
#endif
