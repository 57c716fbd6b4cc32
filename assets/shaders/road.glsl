// One tile of road. The picture holds the asphalt, the verges and their light; the lines are worked out here, so that
// they stay sharp at any distance. data.z shelters it from the haze.
#include "common.glsl"

varying vec3 vPlace;  // across, along, haze
#ifdef SHADOWS
varying vec3 vPosition;
#endif

#ifdef VERTEX
void main() {
  vec3 position = scenePosition();
  gl_Position = project(position);
  vPlace = vec3(aPosition.xz, hazeAt(position) * (1.0 - aData.z));
#ifdef SHADOWS
  vPosition = position;
#endif
}
#else
uniform sampler2D _MainTex;
uniform float _TwoWay;  // 1: a double yellow line in the middle
uniform float _Lanes;   // 1: dashes between the lanes

const vec2 kTileSize = vec2(24.0, 48.0);

// The share of a pixel, `pixel` metres wide, that lies on a line.
float cover(float fromLine, float halfWidth, float pixel) {
  return saturate((halfWidth - abs(fromLine)) / pixel + 0.5) * min(1.0, 2.0 * halfWidth / pixel);
}

void main() {
  vec4 surface = texture(_MainTex, vPlace.xy / kTileSize + vec2(0.5, 0.0), -0.8);
  vec2 pixel = fwidth(vPlace.xy) + 1e-5;
  float away = abs(vPlace.x);
  // Dashes too small to see become an even tone, in place of flickering.
  float dash = mix(cover(mod(vPlace.y, 8.0) - 4.0, 1.7, pixel.y), 0.42, saturate(pixel.y * 0.4 - 0.4));
  float fromDivider = min(abs(away - 3.45), away + _TwoWay);
  float white = cover(fromDivider, 0.075, pixel.x) * dash * _Lanes + cover(away - 6.65, 0.08, pixel.x);
  float yellow = cover(away - 0.14, 0.055, pixel.x) * _TwoWay;
  vec3 color = mix(surface.rgb, vec3(0.98, 0.97, 0.95) * surface.a, white);
  color = mix(color, vec3(1.0, 0.78, 0.2) * surface.a, yellow);
#ifdef SHADOWS
  color *= mix(vec3(0.6, 0.65, 0.78), vec3(1.0), sunVisibility(vPosition));
#endif
  fragColor = vec4(applyHaze(color, vPlace.z), 1.0);
}
#endif
