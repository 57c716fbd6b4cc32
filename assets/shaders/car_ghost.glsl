// Bodywork as an apparition: clear where it faces the viewer, bright at its outline, with bands of light running aft.
#include "common.glsl"
#include "car_finish.glsl"

varying vec3 vNormal;
varying vec3 vView;
varying vec2 vBandAndStrength;

#ifdef VERTEX
void main() {
  vec3 position = scenePosition();
  gl_Position = project(position);
  vNormal = sceneNormal();
  vView = toViewer(position);
  // What is not painted is mostly inside, and would muddle the outline.
  vBandAndStrength = vec2(aPosition.z * 0.8 + aPosition.y * 2.0 + fract(uTime * 1.5), max(finish().x, finish().y * 2.0 - 0.1));
}
#else
uniform vec4 _Color;

void main() {
  float edge = 1.0 - abs(dot(normalize(vNormal), normalize(vView)));
  float band = smoothstep(0.38, 0.5, abs(fract(vBandAndStrength.x) - 0.5));
  vec3 light = _Color.rgb * 0.34 * (1.0 - edge) + vec3(0.35, 0.8, 1.0) * (0.1 + 0.95 * edge * edge + 0.3 * band);
  fragColor = vec4(light, 0.42 + 0.25 * edge) * saturate(vBandAndStrength.y);
}
#endif
