/*
 * Computes points and normals of the hull and the cabin from a station along the body and a girth
 * around it. hullPoint takes a cross-section at the station, runs a spline through its outline,
 * rolls and closes it past either end, then draws the overhangs back and swells the sides round
 * the wheels. The normals come from differences between nearby points, and the two searches probe
 * hullPoint itself, so a change to the shape carries through to them. Nothing is stored between
 * calls.
 */
#include "content/models/vehicle/body_surface.h"

#include <span>

namespace cc {
namespace {

constexpr float kEdgeRadius = 0.07f;

// A quadratic B-spline; `t` runs from 0 to two less than the number of points.
vec2 spline(std::span<const vec2> points, float t) {
  const size_t i = size_t(std::clamp(int(t), 0, int(points.size()) - 3));
  const float f = t - float(i);
  return 0.5f * (1 - f) * (1 - f) * points[i] + (0.5f + f - f * f) * points[i + 1] + 0.5f * f * f * points[i + 2];
}

struct Section {
  float z, halfWidth, bottom, top;

  float depth() const { return top - bottom; }
};

// The sections stop short of each end by the edge radius, which closeEnd adds back: a 4.4 m body
// has its last ones at 2.13 m either way.
Section sectionAt(const BodyDesign& body, float place) {
  const float lift = 0.17f * ramp(0.2f, 0.02f, place) + 0.015f * ramp(0.9f, 1, place);
  return {(place - 0.5f) * (body.length - 2 * kEdgeRadius), body.halfWidth * body.plan(place), body.sill + lift,
          body.belt(place)};
}

// Up from the sill, through the door's scoop and the shoulder's crease, then over a ridge of the bonnet.
vec2 outline(const BodyDesign& body, const Section& section, float place, float girth) {
  const float w = section.halfWidth, low = section.bottom, high = section.top, crown = body.crown(place);
  const float flank = std::min(section.depth(), 1.2f), shoulder = body.shoulder;
  const float door = ramp(body.rearAxle + 0.3f, body.rearAxle + 0.75f, section.z) *
                     ramp(body.frontAxle - 0.2f, body.frontAxle - 1.3f, section.z);
  const float scoop = body.scoop * (0.25f + 0.75f * door);
  const float ridge = 0.018f * ramp(1, 0.9f, place) * ramp(0.55f, 0.7f, place);
  // Fourteen points give girths 0 to 12, so kHullGirth must follow their count. Girth 8.5 lies
  // mostly at the tenth point, on the inner side of the shoulder.
  const vec2 points[] = {{w - 0.07f, low - 0.01f},
                         {w - 0.01f, low + 0.01f},
                         {w, low + 0.09f * flank},
                         {w - 0.012f, low + 0.17f * flank},
                         {w - scoop * 1.2f, low + 0.3f * flank},
                         {w - scoop * 0.5f, low + 0.58f * flank},
                         {w + 0.008f, high - shoulder - 0.03f},
                         {w, high - shoulder},
                         {w - shoulder * 0.45f, high - 0.025f},
                         {w - shoulder - 0.08f, high + 0.008f},
                         {w * 0.56f, high + crown * 0.7f},
                         {w * 0.47f, high + crown * 0.8f + ridge},
                         {w * 0.25f, high + crown + ridge},
                         {-w * 0.25f, high + crown + ridge}};
  return spline(points, girth);
}

// Past its last section the outline shrinks round a rolled edge, and then closes on the centre line.
vec3 closeEnd(const Section& section, vec2 point, float beyond) {
  // From 0 to 1 `beyond` turns through a quarter circle; from 1 to 2 the angle stays there and
  // only x shrinks, to half at 1.5 and to nothing at 2.
  const float end = section.z > 0 ? 1.f : -1.f, angle = std::min(beyond, 1.f) * kPi / 2;
  const float shrink = kEdgeRadius * (1 - std::cos(angle));
  const float x = point.x * (1 - shrink * 1.3f / section.halfWidth) * std::min(2 - beyond, 1.f);
  const float rise = (point.y - section.bottom) * (1 - shrink * (end > 0 ? 1 : 0.6f) / section.depth());
  return {x, section.bottom + shrink * 0.2f + rise, section.z + end * kEdgeRadius * std::sin(angle)};
}

// How far an overhang's point is drawn back: its corners sweep, the nose rakes and the tail has a bumper's step.
float setBack(const BodyDesign& body, const Section& section, vec3 point) {
  const bool front = section.z > 0;
  const float start = (front ? body.frontAxle : -body.rearAxle) - 0.45f;
  // The pull starts 0.45 m inward of the axle and grows as a square: with the axle at 1.3 m in a
  // 4.4 m body, a point at 1.525 m is halfway and gets a quarter of it.
  const float overhang = clamp01((std::abs(point.z) - start) / (body.length / 2 - start));
  const float height = (point.y - section.bottom) / section.depth();
  const float rake =
      front ? body.noseRake * (height - body.nosePeak) * (height - body.nosePeak)
            : 0.05f * ramp(0.42f, 0.6f, height) * ramp(1.05f, 0.8f, height) + 0.12f * ramp(0.35f, -0.2f, height);
  const float sweep =
      (front ? body.frontSweep : body.rearSweep) * std::pow(std::abs(point.x) / section.halfWidth, 2.6f);
  return overhang * overhang * (sweep + rake) * (front ? 1.f : -1.f);
}

template <class Surface>
vec3 normalOf(Surface surface, const BodyDesign& body, vec2 place, vec2 reach) {
  const vec3 round = surface(body, place.x, place.y + reach.y) - surface(body, place.x, place.y - reach.y);
  const vec3 along = surface(body, place.x + reach.x, place.y) - surface(body, place.x - reach.x, place.y);
  // Girth runs up the flank and stations run forward, so this order of the cross product points
  // outward on the right-hand side.
  return glm::normalize(glm::cross(round, along));
}

}  // namespace

vec3 hullPoint(const BodyDesign& body, float station, float girth) {
  const float place = clamp01(station), radius = body.wheelRadius;
  const Section section = sectionAt(body, place);
  vec3 point = closeEnd(section, outline(body, section, place, girth), std::abs(station - place));
  point.z -= setBack(body, section, point);
  for (const float axle : {body.rearAxle, body.frontAxle}) {
    const float fromHub = glm::length(vec2(point.z - axle, std::max(point.y - radius, 0.f)));
    point.x +=
        body.flare * ramp(radius + 0.27f, radius + 0.04f, fromHub) * ramp(0.75f, 0.97f, point.x / section.halfWidth);
  }
  return point;
}

vec3 hullNormal(const BodyDesign& body, float station, float girth) {
  const float beyond = std::abs(station - clamp01(station));
  // Past an end a unit of station covers much less than the body's length, so the step is larger
  // there.
  const float reach = beyond > 0 ? 0.03f : station == 0 || station == 1 ? 0.002f : 0.006f;
  // On an end's face the outline's top runs the same way as the stations, and the two give no normal.
  vec3 normal = normalOf(hullPoint, body, {station, beyond > 1 ? std::min(girth, 9.5f) : girth}, {reach, 0.12f});
  if (beyond > 1.99f) normal.x = 0;
  return normal;
}

vec2 findOnFlank(const BodyDesign& body, float z, float y) {
  vec2 place(body.along(z), 0);
  // Each pass halves the girth range to meet the height, then shifts the station by the error left
  // in z, since the set-back moves points away from the station that along() gives. The height
  // must rise with girth up to 9; a y out of reach ends close to 0 or 9.
  for (int pass = 0; pass < 5; ++pass) {
    float low = 0, high = 9;
    for (int halving = 0; halving < 14; ++halving) {
      place.y = (low + high) / 2;
      (hullPoint(body, place.x, place.y).y < y ? low : high) = place.y;
    }
    place.x = clamp01(place.x + (z - hullPoint(body, place.x, place.y).z) / body.length);
  }
  return place;
}

vec3 findOnEnd(const BodyDesign& body, float end, vec2 place) {
  constexpr float kCloseEnough = 0.025f;
  vec3 nearest(0);
  float least = INFINITY;
  // From the centre of the face outward and back along the body, so that the first match is the one in view.
  for (float beyond = 2; beyond > -0.15f && least > kCloseEnough; beyond -= beyond > 0.01f ? 0.04f : 0.01f) {
    for (float girth = 0; girth < kHullGirth; girth += 0.2f) {
      const vec3 point = hullPoint(body, end > 0 ? 1 + beyond : -beyond, girth);
      const float miss = glm::distance(vec2(point), place);
      if (miss < least) least = miss, nearest = point;
    }
  }
  // x and y come back as given; only the depth is taken from the match, or from the nearest point
  // if none came within 2.5 cm.
  return {place, nearest.z};
}

vec3 cabinPoint(const BodyDesign& body, float station, float girth) {
  const CabinDesign& cabin = *body.cabin;
  const float z = glm::mix(cabin.rearZ, cabin.frontZ, station), place = body.along(z);
  const float foot = body.belt(place) - 0.05f, roof = cabin.roof(station), height = std::max(roof - foot, 0.02f);
  const float footWidth = body.halfWidth * glm::mix(body.plan(place), body.plan(0.5f), 0.7f) - cabin.inset -
                          cabin.taper * ramp(0.4f, 0, station);
  const float lean = cabin.tumble * height, roofWidth = footWidth - lean, corner = std::min(1.f, height / 0.2f);
  const vec2 points[] = {{footWidth + 0.25f * lean, foot - 0.3f * height},
                         {footWidth - 0.2f * lean, foot + 0.3f * height},
                         {roofWidth + 0.025f, roof - 0.11f * corner},
                         {roofWidth - 0.02f, roof - 0.03f * corner},
                         {roofWidth - 0.16f, roof + 0.002f},
                         {roofWidth * 0.35f, roof + 0.028f},
                         {-roofWidth * 0.35f, roof + 0.028f}};
  const vec2 point = spline(points, girth);
  const float across = point.x / footWidth;
  // The sides are pulled back by 0.3 m at the cabin's front and pushed forward by the bulge at its
  // rear. The shift grows with the square of the distance from the centre line, which itself stays
  // put.
  const float wrap = cabin.rearBulge * ramp(0.45f, 0, station) - 0.3f * ramp(0.45f, 1, station);
  return {point, z + across * across * wrap};
}

vec3 cabinNormal(const BodyDesign& body, float station, float girth) {
  // The clamp keeps both samples, 0.015 either way, inside the cabin's ends.
  return normalOf(cabinPoint, body, {std::clamp(station, 0.02f, 0.98f), girth}, {0.015f, 0.1f});
}

float wheelFaceX(const BodyDesign& body, float axleZ) {
  return body.halfWidth * body.plan(body.along(axleZ)) + body.flare + 0.018f;
}

}  // namespace cc
