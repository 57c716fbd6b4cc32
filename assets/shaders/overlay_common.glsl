// The start of the shaders that draw the canvas.
varying vec2 vUv;
varying vec4 vColor;
varying vec2 vScreenUv;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 _Size;

void main() {
  vScreenUv = vec2(aPosition.x, _Size.y - aPosition.y) / _Size.xy;
  gl_Position = vec4(vScreenUv * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
#else
out vec4 fragColor;
uniform sampler2D _MainTex;

vec4 spriteColor() {
#ifdef TEXTURED
  return texture(_MainTex, vUv) * vColor;
#else
  return vColor;
#endif
}
#endif
