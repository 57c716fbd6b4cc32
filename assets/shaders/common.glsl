// What every scene shader is given. See docs/shaders.md.
// "Scene space" has the world's axes and its origin at the camera, which keeps numbers small far down the road.

layout(std140) uniform Frame {
  mat4 uViewProjection;
  mat4 uShadowMatrix;
  vec4 uHaze;  // colour, and strength at uHazeDistance
  vec3 uEye;   // the camera in the world
  float uTime;
  vec3 uViewer;  // where surfaces are seen from, in scene space: zero, except in the mirrored pass
  float uMirror;  // -1 in the mirrored pass, else 1
  vec3 uSunDirection;
  float uBend;
  vec3 uSunLight;
  float uHazeDistance;
  vec3 uSkyLight;
  float uUnscaledTime;
  vec3 uGroundLight;
};

float saturate(float value) { return clamp(value, 0.0, 1.0); }

// How much of the haze's colour replaces a surface's own.
float hazeAt(vec3 position) {
  float depth = saturate(length(position) / uHazeDistance);
  return uHaze.a * depth * (1.25 - 0.25 * depth);
}

vec3 applyHaze(vec3 color, float haze) { return mix(color, uHaze.rgb, haze); }

vec3 ambientLight(vec3 normal) { return mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5); }
vec3 sunLight(vec3 normal) { return uSunLight * max(dot(normal, uSunDirection), 0.0); }

vec3 toLinear(vec3 color) { return color * color; }
// A soft shoulder, then back to the screen's gamma.
vec3 toScreen(vec3 light) { return sqrt(light * (1.12 + light * 0.25) / (1.0 + light * 0.5)); }

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aData;

uniform mat4 uModel;  // object to scene space
uniform mat3 uNormalMatrix;

const int kMaxLamps = 4;
uniform int uLampCount;
uniform vec4 uLampPlaces[kMaxLamps];  // position, and 1 / range squared
uniform vec3 uLampLights[kMaxLamps];

const float kBendStart = 15.0;

vec3 scenePosition() { return (uModel * vec4(aPosition, 1.0)).xyz; }
vec3 sceneNormal() { return normalize(uNormalMatrix * aNormal); }
vec3 toViewer(vec3 position) { return uViewer - position; }

vec4 project(vec3 position) {
  float along = max(abs(position.z) - kBendStart, 0.0);
  position.x += uBend * along * along;
  return uViewProjection * vec4(position, 1.0);
}

// Unbent, and just inside the far plane however large the mesh is.
vec4 projectSky(vec3 position) {
  vec4 clip = uViewProjection * vec4(position, 1.0);
  return vec4(clip.xy, clip.w * 0.999999, clip.w);
}

// Linear light from the lamps that reach this object.
vec3 lampLight(vec3 position, vec3 normal) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLampCount; ++i) {
    vec3 toLamp = uLampPlaces[i].xyz - position;
    float squared = dot(toLamp, toLamp) + 1e-4;
    float reach = saturate(1.0 - squared * uLampPlaces[i].w);
    sum += uLampLights[i] * reach * reach * saturate(dot(normal, toLamp) * inversesqrt(squared) * 0.85 + 0.15);
  }
  return sum;
}

#else

out vec4 fragColor;

uniform samplerCube uReflections;

vec3 reflection(vec3 direction) {
  vec3 stored = textureLod(uReflections, direction, 0.0).rgb;
  return stored * stored * 6.0;
}

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;

// 1 in the sun, 0 in a cast shadow. Shadows fade out toward the edge of the area that the map covers.
float sunVisibility(vec3 position) {
  vec3 place = (uShadowMatrix * vec4(position, 1.0)).xyz;
  float edge = smoothstep(0.8, 1.0, max(abs(place.x), abs(place.y)));
  return max(texture(uShadowMap, place * 0.5 + 0.5), edge);
}
#else
float sunVisibility(vec3 position) { return 1.0; }
#endif

#endif
