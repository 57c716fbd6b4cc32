// What a vehicle does to the ground under it: a contact shadow, its shadow in the sun, and the glow of its neon.
#include "common.glsl"

uniform vec4 _Size;  // half width, half length, height, and the share of the length that is that high

varying vec2 vPlace;
flat varying vec4 vCastAndStrengths;  // where the roof's shadow falls; the sun's share of the light; what haze leaves

#ifdef VERTEX
void main() {
  vec3 sun = uSunDirection * mat3(uModel);
  float sunShare = smoothstep(0.45, 0.9, uSunLight.g) * 0.5;
#ifdef SHADOWS
  sunShare = 0.0;
#endif
  vec2 fall = -sun.xz / max(sun.y, 0.6) * _Size.z * step(0.01, sunShare);
  vec2 corner = sign(aPosition.xz);
  vPlace = aPosition.xz + corner * max(corner * fall, 0.0) * 0.85;
  vec3 position = (uModel * vec4(vPlace.x, aPosition.y, vPlace.y, 1.0)).xyz;
  gl_Position = project(position);
  vCastAndStrengths = vec4(fall, sunShare, 1.0 - hazeAt(uModel[3].xyz));
}
#else
uniform vec4 _Tyres;  // x, front z, rear z
uniform vec4 _Color;

float outside(vec2 place, vec2 halfSize, float corner) {
  vec2 beyond = abs(place) - halfSize + corner;
  return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - corner;
}

void main() {
  vec2 fall = vCastAndStrengths.xy;
  float fromBody = outside(vPlace, _Size.xy, 0.55);
  float fromTyre = length(vec2(abs(vPlace.x) - _Tyres.x, min(abs(vPlace.y - _Tyres.y), abs(vPlace.y - _Tyres.z)) * 0.7));
  float fromCast = min(outside(vPlace - fall * 0.3, _Size.xy + abs(fall) * 0.25, 0.55),
                       outside(vPlace - fall * 0.6, _Size.xy * vec2(0.7, _Size.w) + abs(fall) * 0.35, 0.6));
  float light = (1.0 - 0.88 * (1.0 - smoothstep(-0.3, 0.42, fromBody))) * (0.25 + 0.75 * smoothstep(0.12, 0.32, fromTyre)) *
                (1.0 - vCastAndStrengths.z * (1.0 - smoothstep(-0.07, 0.07, fromCast)));

  float near = 1.0 - smoothstep(-0.5, 1.25, fromBody);
  vec3 neon = (_Color.rgb * near * near * 1.7 + max(_Color.r, _Color.g) * 0.3 * pow(near, 6.0)) * smoothstep(0.1, 0.3, fromTyre);
  fragColor = vec4(vec3(0.015, 0.025, 0.07) * (1.0 - light) + neon, 1.0 - light) * vCastAndStrengths.w;
}
#endif
