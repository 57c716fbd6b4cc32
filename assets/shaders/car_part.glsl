// Wheels and other parts of vehicles that show no sheet.
#include "common.glsl"
#include "glossy.glsl"
#include "car_finish.glsl"

varying vec3 vNormal;
varying vec4 vViewAndHaze;
varying vec3 vLamps;
flat varying vec3 vColor;
flat varying vec4 vFinish;

#ifdef VERTEX
void main() {
  vec3 position = scenePosition();
  gl_Position = project(position);
  vColor = finishColor();
  vFinish = finish();
  vNormal = sceneNormal();
  vLamps = lampLight(position, vNormal);
  vViewAndHaze = vec4(toViewer(position), hazeAt(position));
}
#else
void main() {
  Surface part = Surface(vColor, vFinish.y, vFinish.z, vFinish.w, vFinish.x, 1.0, 0.0);
  fragColor = vec4(applyHaze(shadeGlossy(part, vNormal, vViewAndHaze.xyz, vLamps), vViewAndHaze.w), 1.0);
}
#endif
