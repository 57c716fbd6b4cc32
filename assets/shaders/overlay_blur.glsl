// Frosted glass in the sprite's shape. A weak blur lets the sharp picture through.
#include "overlay_common.glsl"

#ifndef VERTEX
uniform sampler2D uScreen;
uniform vec4 _Color;
uniform float _Distortion;

void main() {
  vec4 behind = vec4(texture(uScreen, vScreenUv).rgb * _Color.rgb, 1.0);
  fragColor = behind * spriteColor() * _Color.a * clamp(_Distortion, 0.0, 1.0);
}
#endif
