// The finishes of content/models/vehicle/finish.h, which a vertex names in data.w. Include after common.glsl.
#ifdef VERTEX

uniform vec4 _DiffuseColor;

const int kCabinPaint = 1;
const int kBeacon = 9;

// Paint, gloss, metal, glow.
const vec4 kFinishes[10] = vec4[](
    vec4(1.0, 1.0, 0.0, 0.0), vec4(1.0, 1.0, 0.0, 0.0), vec4(0.0, 0.04, 0.0, 0.0), vec4(0.0, 0.1, 0.0, 0.0),
    vec4(0.0, 0.18, 0.0, 0.0), vec4(0.0, 0.8, 0.0, 0.0), vec4(0.0, 0.3, 0.22, 0.0), vec4(0.0, 1.0, 0.75, 0.0),
    vec4(0.0, 0.3, 0.0, 1.0), vec4(0.0, 0.6, 0.0, 1.0));

int finishIndex() { return int(aData.w + 0.5); }

vec4 finish() {
  vec4 found = kFinishes[finishIndex()];
  // The beacons of the two sides flash in turn.
  if (finishIndex() == kBeacon) found.w = step(0.5, fract(uUnscaledTime * 2.0 + step(0.0, aPosition.x) * 0.5));
  return found;
}

vec3 finishColor() { return finishIndex() <= kCabinPaint ? _DiffuseColor.rgb : aColor.rgb; }

#endif
