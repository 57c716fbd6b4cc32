// Depth as the sun sees it.
#include "common.glsl"

#ifdef VERTEX
void main() { gl_Position = uShadowMatrix * vec4(scenePosition(), 1.0); }
#else
void main() {}
#endif
