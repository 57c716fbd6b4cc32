// Far scenery is drawn blended, and melts into the sky before the far plane can cut it.

float presenceAt(vec3 position) {
#ifdef OPAQUE
  return 1.0;
#else
  return 1.0 - smoothstep(185.0, 240.0, length(position.xz));
#endif
}
