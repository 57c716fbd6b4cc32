// A bubble of hexagons on a unit sphere, brightest at its outline and where a pulse passes.
#include "common.glsl"

varying vec2 vCell;
varying vec3 vNormal;
varying vec4 vViewAndPulse;

#ifdef VERTEX
void main() {
  vec3 position = scenePosition();
  gl_Position = project(position);
  // Projected from below, which keeps the cells' shape all over the dome.
  vCell = aPosition.xz / (1.05 + aPosition.y) * vec2(6.0, 8.0);
  vNormal = sceneNormal();
  vViewAndPulse = vec4(toViewer(position), 0.5 + 0.5 * sin(aPosition.z * 5.0 + uTime * 6.0));
}
#else
uniform vec4 _Color;

void main() {
  const vec2 kLattice = vec2(1.0, 1.732);
  vec2 a = abs(mod(vCell, kLattice) - kLattice * 0.5);
  vec2 b = abs(mod(vCell + kLattice * 0.5, kLattice) - kLattice * 0.5);
  float fromCenter = min(max(a.x, dot(a, kLattice * 0.5)), max(b.x, dot(b, kLattice * 0.5)));
  float wall = smoothstep(0.42, 0.5, fromCenter);
  float edge = 1.0 - abs(dot(normalize(vNormal), normalize(vViewAndPulse.xyz)));
  float rim = edge * edge * edge;
  fragColor = vec4(_Color.rgb * (0.05 + rim + wall * (0.08 + 0.3 * edge) * (0.5 + vViewAndPulse.w)) + rim * rim * 0.4, 0.0);
}
#endif
