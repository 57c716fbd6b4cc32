// Particles, trails, flares and text. Their vertices come in scene space with premultiplied colours, where alpha 0
// adds light. With no texture the shape is a soft dot, whose core is as hot as data.z says. data.w fades it out.
#include "common.glsl"

varying vec4 vColor;
varying vec4 vUv;

#ifdef VERTEX
void main() {
  gl_Position = project(aPosition);
  float haze = hazeAt(aPosition);
  vColor = vec4(mix(aColor.rgb, uHaze.rgb * aColor.a, haze * (0.6 + 0.4 * aColor.a)), aColor.a);
  vUv = aData;
}
#else
uniform sampler2D _MainTex;

void main() {
#ifdef TEXTURED
  fragColor = texture(_MainTex, vUv.xy) * vColor;
#else
  vec2 offset = vUv.xy * 2.0 - 1.0;
  float soft = max(1.0 - dot(offset, offset), 0.0);
  soft *= soft;
  float core = soft * soft * soft;
  fragColor = vColor * mix(soft, core * core * 0.7 + soft * 0.3, vUv.z);
#endif
  fragColor *= saturate(1.0 - vUv.w);
}
#endif
