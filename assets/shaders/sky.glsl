// A picture on a mesh that follows the camera.
#include "common.glsl"

varying vec2 vUv;

#ifdef VERTEX
void main() {
  gl_Position = projectSky(scenePosition());
  vUv = aData.xy;
}
#else
uniform sampler2D _MainTex;

void main() { fragColor = vec4(textureLod(_MainTex, vUv, 0.0).rgb, 1.0); }
#endif
