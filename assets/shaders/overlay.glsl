#include "overlay_common.glsl"

#ifndef VERTEX
void main() { fragColor = spriteColor(); }
#endif
