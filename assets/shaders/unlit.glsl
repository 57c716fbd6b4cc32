// Vertex colour times _Color times an optional _MainTex, in haze.
#include "tinted.glsl"

#ifdef VERTEX
vec3 shade(vec3 color, vec3 position, float sun) { return color; }
#endif
