// Additive sparkles of _MainTex times _Color, as bright as the material's _Alpha says, each twinkling at _Speed from
// its own phase in data.z (0..1). The light is worked out per vertex. A glint fades out before it reaches the sides
// and the foot of the screen, where the garage's cards and windows stand: they let a little of the room through, and
// a glint is far brighter than the room.
#include "common.glsl"

varying vec2 vUv;
varying vec3 vLight;

#ifdef VERTEX
uniform vec4 _Color;
uniform float _Speed;
uniform float _Alpha;

void main() {
  gl_Position = project(scenePosition());
  vUv = aData.xy;
  float twinkle = 0.5 + 0.5 * sin(uTime * _Speed * 40.0 + aData.z * 6.2832);
  vec2 onScreen = gl_Position.xy / max(gl_Position.w, 1e-4);
  float clear = smoothstep(0.5, 0.35, abs(onScreen.x)) * smoothstep(-0.45, -0.3, onScreen.y);
  vLight = _Color.rgb * _Alpha * (0.8 + 4.0 * twinkle) * clear;
}
#else
uniform sampler2D _MainTex;

void main() { fragColor = vec4(texture(_MainTex, vUv).rgb * vLight, 0.0); }
#endif
