// A pick-up turns and bobs by itself, and brings its own light so that it looks the same by day and by night.
// data.x is how metallic a surface is and data.w how much it glows.
#include "common.glsl"

varying vec3 vColor;

#ifdef VERTEX
uniform float _Spin;  // radians a second
uniform float _Sway;  // radians to either side
uniform float _Bob;   // metres

const vec3 kKeyLight = vec3(-0.42, 0.62, -0.66);

vec3 turned(vec3 v, float angle) {
  return vec3(v.x * cos(angle) + v.z * sin(angle), v.y, v.z * cos(angle) - v.x * sin(angle));
}

void main() {
  // The place on the road shifts the phase, so that a row of coins ripples.
  float time = uTime + (uModel[3].z + uEye.z) * 0.03;
  float spin = time * _Spin;
  // It hurries through the angles at which it is seen edge on.
  float angle = spin - 0.38 * sin(2.0 * spin) + _Sway * sin(time * 2.4);
  vec3 position = (uModel * vec4(turned(aPosition, angle) + vec3(0.0, _Bob * sin(time * 3.1), 0.0), 1.0)).xyz;
  gl_Position = project(position);

  vec3 normal = normalize(uNormalMatrix * turned(aNormal, angle));
  vec3 view = normalize(toViewer(position));
  float key = dot(normal, kKeyLight) * 0.5 + 0.5;
  float gleam = pow(saturate(dot(normal, normalize(kKeyLight + view))), 14.0);
  float rim = pow(1.0 - saturate(dot(normal, view)), 3.0);
  // Shadows deepen the colour instead of greying it, and metal has the stronger contrast.
  vec3 shadow = aColor.rgb * mix(aColor.rgb, vec3(1.0), 0.35) * (0.55 - 0.15 * aData.x);
  vec3 lit = mix(shadow, aColor.rgb * 1.08, smoothstep(0.25 + 0.3 * aData.x, 0.92, key));
  lit += gleam * (0.2 + 0.25 * aData.x) + rim * 0.2 * aColor.rgb;
  vColor = applyHaze(mix(lit, aColor.rgb, aData.w), hazeAt(position) * 0.5);
}
#else
void main() { fragColor = vec4(vColor, 1.0); }
#endif
