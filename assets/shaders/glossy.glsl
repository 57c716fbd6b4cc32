// Car paint, chrome, glass and plastic. Include after common.glsl; for the fragment stage.
#ifndef VERTEX

uniform mat4 _Rotation;  // turns the reflections

struct Surface {
  vec3 color;       // as the screen shows it
  float gloss;      // strength of the clear coat
  float metal;      // reflections take the surface's colour
  float glow;       // 1 shines by itself
  float paint;      // 1 is car paint: a broad highlight, and darker where it turns away
  float occlusion;  // 1 in the open
  float glass;      // tints reflections blue
};

// The screen colour before haze. `normal` and `view` (from toViewer) need not be unit length; `lamps` is lampLight().
vec3 shadeGlossy(Surface surface, vec3 normal, vec3 view, vec3 lamps) {
  normal = normalize(normal);
  view = normalize(view);
  float facing = saturate(dot(normal, view));
  float grazing = (1.0 - facing) * (1.0 - facing);
  vec3 bounce = 2.0 * facing * normal - view;

  // Where the reflection changes faster than the pixels it would sparkle, so it gives way to plain sky light.
  vec3 mirrored = mix(reflection(mat3(_Rotation) * bounce), uSkyLight * 1.6, clamp(dot(fwidth(bounce), vec3(2.2)) - 0.3, 0.0, 0.9));
  float highlight = max(dot(bounce, uSunDirection), 0.0);
  highlight *= highlight;
  highlight *= highlight;

  vec3 base = toLinear(surface.color);
  vec3 light = ambientLight(normal) + sunLight(normal) + uSunLight * highlight * surface.paint * 0.7 + lamps;
  vec3 diffuse = base * light * mix(1.0, 0.32 + 0.8 * facing, surface.paint) * (1.0 - surface.metal * 0.7);

  float fresnel = 0.035 + 0.4 * grazing * grazing * (1.0 - 0.5 * surface.glass);
  vec3 coat = surface.gloss * fresnel * mix(vec3(1.0), vec3(0.5, 0.85, 1.3), surface.glass);
  vec3 specular = (mirrored + lamps * 0.5) * (coat + base * (surface.metal + surface.paint * 0.24));
  return toScreen(mix((diffuse + specular) * surface.occlusion, base * 2.2, surface.glow));
}

#endif
