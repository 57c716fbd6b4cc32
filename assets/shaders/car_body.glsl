// Bodywork: paint, then the decal (_MainTex, if there is one), then the sheet of glass, lamps and grilles.
// content/models/vehicle/body_sheet.cpp lays out the sheet, and marks.h says what its colours mean.
#include "common.glsl"
#include "glossy.glsl"
#include "car_finish.glsl"

varying vec3 vNormal;
varying vec4 vViewAndHaze;
varying vec3 vLamps;
varying vec4 vWeightsAndOpenness;
varying vec3 vAlongSideTop;  // u, and the v of the side and of the top
varying vec2 vEndUv;
flat varying vec4 vColorAndCabin;
flat varying vec4 vFinish;
flat varying vec3 vGlow;  // of white, red and amber lamps
#ifdef TEXTURED
varying vec4 vDecal;  // the v of the flank and of the top, then their weights
#endif

#ifdef VERTEX
uniform vec4 _Extent;
uniform float _HeadGlow, _BrakeGlow, _ReverseGlow, _LeftGlow, _RightGlow;

void main() {
  vec3 position = scenePosition();
  gl_Position = project(position);
  vNormal = sceneNormal();
  vViewAndHaze = vec4(toViewer(position), hazeAt(position));
  vLamps = lampLight(position, vNormal);

  bool cabin = finishIndex() == kCabinPaint;
  bool front = aPosition.z > 0.0;
  float across = aPosition.x / _Extent.z;
  vFinish = finish();
  vColorAndCabin = vec4(finishColor(), float(cabin));
  vWeightsAndOpenness = vec4(aData.xyz, aColor.a);
  vAlongSideTop = vec3(aPosition.z / _Extent.x + 0.5, 0.32 * aPosition.y / _Extent.y,
                       (cabin ? 0.545 : 0.335) + 0.195 * abs(across));
  vEndUv = vec2(front ? 0.75 - 0.25 * across : 0.25 + 0.25 * across, 1.0 - 0.28 * min(aPosition.y / _Extent.w, 0.97));
  vGlow = vec3(front ? 0.55 + 0.45 * _HeadGlow : _ReverseGlow, 0.22 + _BrakeGlow, across < 0.0 ? _LeftGlow : _RightGlow);
#ifdef TEXTURED
  vDecal = vec4(0.48 - 0.46 * aColor.r, 0.53 + 0.46 * abs(across), aColor.bg * vFinish.x);
#endif
}
#else
uniform sampler2D _Sheet;
uniform sampler2D _MainTex;
uniform vec4 _GlassColor;

vec4 over(vec4 upper, vec4 lower) { return upper + lower * (1.0 - upper.a); }

// Red and amber are told by their hue, which survives blurring into a dark surround.
vec3 coloredLampLight(vec3 texel) {
  float lamp = saturate((0.12 * texel.r - texel.b) * 40.0);
  float amber = saturate(texel.g / (texel.r + 0.01) * 5.0 - 1.0);
  float glow = lamp * mix(vGlow.y, vGlow.z * 1.4, amber);
  return texel * glow * 1.2 + vec3(0.0, 0.3, 0.2) * texel.r * texel.r * max(glow - 0.6, 0.0);
}

void main() {
  vec3 paint = vColorAndCabin.rgb;
#ifdef TEXTURED
  vec4 decal = over(texture(_MainTex, vec2(vAlongSideTop.x, vDecal.x), -0.7) * vDecal.z,
                    texture(_MainTex, vec2(vAlongSideTop.x, vDecal.y), -0.7) * vDecal.w);
  paint = paint * (1.0 - decal.a) + decal.rgb;
#endif
  vec4 end = texture(_Sheet, vEndUv, -0.5) * vWeightsAndOpenness.z;
  vec4 sheet = over(end, over(texture(_Sheet, vAlongSideTop.xy, -0.7) * vWeightsAndOpenness.x,
                              texture(_Sheet, vAlongSideTop.xz, -0.7) * vWeightsAndOpenness.y));

  float brightest = max(sheet.r, max(sheet.g, sheet.b));
  float glass = saturate((sheet.b - sheet.r) * 16.0) * step(brightest, 0.4);
  float tinted = glass * vColorAndCabin.a;
  float whiteLamp = smoothstep(0.89, 0.97, end.b) * vGlow.x;
  float sheetGloss = 0.1 + mix(min(brightest * 1.2, 0.8), 1.1, glass);
  float tintDepth = max(_GlassColor.r, max(_GlassColor.g, _GlassColor.b));

  Surface surface;
  surface.color = paint * (1.0 - sheet.a) + mix(sheet.rgb, _GlassColor.rgb * sheet.b * 1.75, tinted);
  surface.gloss = mix(vFinish.y, sheetGloss, sheet.a) * mix(1.0, 0.4 + tintDepth * 0.9, tinted);
  surface.metal = vFinish.z + 0.2 * tinted;
  surface.glow = max(vFinish.w, whiteLamp);
  surface.paint = vFinish.x * (1.0 - sheet.a);
  surface.occlusion = vWeightsAndOpenness.w;
  surface.glass = glass - tinted * saturate(1.0 - (_GlassColor.b - _GlassColor.r) * 2.5);
  vec3 color = shadeGlossy(surface, vNormal, vViewAndHaze.xyz, vLamps) + coloredLampLight(end.rgb);
  fragColor = vec4(applyHaze(color, vViewAndHaze.w), 1.0);
}
#endif
