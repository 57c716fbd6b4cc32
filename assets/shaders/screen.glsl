// The start of every effect that reads a finished picture.
varying vec2 vUv;
varying float vWeight;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColor;

void main() {
  gl_Position = vec4(aPosition, 0.0, 1.0);
  vUv = aPosition * 0.5 + 0.5;
  vWeight = aColor.a;
}
#else
out vec4 fragColor;
uniform sampler2D uScreen;
uniform vec4 _Step;

vec4 screenAt(vec2 offset) { return texture(uScreen, vUv + offset); }
#endif
