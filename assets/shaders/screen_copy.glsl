#include "screen.glsl"

#ifndef VERTEX
void main() { fragColor = texture(uScreen, vUv); }
#endif
