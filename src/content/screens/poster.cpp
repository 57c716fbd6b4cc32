/*
 * Paints the dusk road that stands behind full-window screens. posterOf makes a sprite whose
 * painter picks a Mood for the scene, scales a fixed sheet to cover the window and paints from
 * back to front, so each layer hides the feet of the one before. The road and all that stands
 * beside it are given in metres and put on the sheet by project. The scatter of stars, clouds and
 * towers comes from noise on fixed numbers, not from a running random sequence.
 */
#include "content/screens/poster.h"

#include "content/kit/theme.h"
#include "core/scene_index.h"
#include "platform/render/painter.h"
#include "platform/scene/noise.h"

namespace cc {
namespace {

// The picture is painted on this sheet, which is scaled to cover the window.
const vec2 kSheet{1280, 720};
// Heights on the sheet grow downward, so the sky lies above 410 and the road fills 410 to 720.
constexpr float kHorizon = 410;
const vec2 kVanishingPoint{760, kHorizon};
constexpr float kRoadHalfWidth = 7.2f;  // these three in metres
// Must stay above 0, because project divides by the distance.
constexpr float kNear = 4;
constexpr float kFar = 260;

// moodOf fills this by position, so a field that is added or moved means changing every row there.
struct Mood {
  enum class Verge { Palms, Pines, Lamps };

  uint32_t zenith, sky, haze, sun, land;
  float mountains;  // their height on the sheet
  bool city;
  Verge verge;
};

// A scene without a case gets the default look, and the menu, whose index is not listed, is one of
// them.
Mood moodOf(int buildIndex) {
  switch (buildIndex) {
    case sceneIndex::kDay: return {0x10307E, 0x2F8FE0, 0xFFC98A, 0xFFF3C4, 0x0E4A6E, 110, true, Mood::Verge::Palms};
    case sceneIndex::kCountryside:
      return {0x1B2660, 0xC8567A, 0xFFB24A, 0xFFF0A8, 0x1C3428, 130, false, Mood::Verge::Pines};
    case sceneIndex::kNight: return {0x070B26, 0x232466, 0x9A44A6, 0xE4ECFF, 0x120E30, 60, true, Mood::Verge::Lamps};
    case sceneIndex::kSnow: return {0x12245A, 0x4A7CC8, 0xE6E4FA, 0xFFFFFF, 0x6C8CC4, 250, false, Mood::Verge::Pines};
    case sceneIndex::kTrack: return {0x14163E, 0x8A2A52, 0xFF7A3A, 0xFFE08A, 0x20142C, 120, false, Mood::Verge::Lamps};
    default: return {0x0B1040, 0x5A2A8C, 0xFF6A7A, 0xFFD86A, 0x1A1240, 90, true, Mood::Verge::Palms};
  }
}

// Where a point beside the road falls on the sheet. The road bends away to the right.
vec2 project(float across, float ahead, float height = 0) {
  constexpr float kLens = 700, kEyeHeight = 2.4f, kEyeAcross = 0.6f, kBend = 0.0012f;
  const float bent = across - kEyeAcross + kBend * ahead * ahead;
  // Everything shrinks with distance, and a point 2.4 m high lies on the horizon however far it
  // is. The bend adds 0.84 to x for each metre ahead, so the road starts 170 to the left: at 200 m
  // its centre is at 590 + 47.4 * 700 / 200, about 756, close to the vanishing point.
  return vec2(kVanishingPoint.x - 170, kHorizon) + vec2(bent, kEyeHeight - height) * kLens / ahead;
}

// Adds to the path a ribbon that runs along the road between two edges, each given as (across, height).
void ribbon(Painter& painter, vec2 edge, vec2 otherEdge, float from, float to) {
  constexpr int kSteps = 32;
  std::vector<vec2> outline(2 * (kSteps + 1));
  for (int step = 0; step <= kSteps; ++step) {
    // The steps grow by a constant factor: from 4 to 260 m, the middle one is at about 32 m. Even
    // steps would crowd the far end, where the sheet has little to show, and leave the near curve
    // coarse.
    const float ahead = from * std::pow(to / from, float(step) / kSteps);
    outline[step] = project(edge.x, ahead, edge.y);
    // The other edge is written from the back, so the outline runs out along one side and home
    // along the other. In the same direction it would cross itself.
    outline[outline.size() - 1 - step] = project(otherEdge.x, ahead, otherEdge.y);
  }
  painter.polygon(outline);
}

void glow(Painter& painter, vec2 center, float radius, Color color) {
  const Color faint = withAlpha(color, color.a * 0.3f);
  // The last stop has no alpha left, so the circle that is filled shows no rim.
  painter.radialGradient(center, radius, {{0, color}, {0.35f, faint}, {1, withAlpha(color, 0)}});
  painter.circle(center, radius).fill();
}

void paintSky(Painter& painter, const Mood& mood) {
  painter.linearGradient({0, 0}, {0, kHorizon}, {{0, rgb(mood.zenith)}, {0.55f, rgb(mood.sky)}, {1, rgb(mood.haze)}});
  painter.paint();
  for (int star = 0; star < 90; ++star) {
    const vec2 place{hashNoise(1, star) * kSheet.x, hashNoise(2, star) * 200};
    // Stars fade towards the horizon: alpha is 0.7 at the top and about 0.01 at 200, the lowest
    // that a star is placed.
    painter.color(withAlpha(theme::kWhite, 0.7f - place.y / 290)).circle(place, 0.5f + hashNoise(3, star)).fill();
  }
  // With a radius of 105 and its centre 95 above the horizon, the sun dips 10 below it; the land
  // painted later hides that part.
  const vec2 sun = kVanishingPoint - vec2(0, 95);
  glow(painter, sun, 420, rgb(mood.sun, 0.6f));
  painter.linearGradient(sun - vec2(0, 60), sun + vec2(0, 130), {{0, rgb(mood.sun)}, {1, rgb(mood.haze)}});
  painter.circle(sun, 105).fill();
  for (int cloud = 0; cloud < 14; ++cloud) {
    const vec2 place{hashNoise(4, cloud) * kSheet.x, 130 + hashNoise(5, cloud) * 190};
    painter.color(rgb(mood.haze, 0.22f)).ellipse(place, {90 + hashNoise(6, cloud) * 150, 4 + cloud % 4}).fill();
  }
}

void paintMountains(Painter& painter, const Mood& mood) {
  for (int range = 0; range < 3; ++range) {
    // Each range is lower and darker than the one behind it, at 1, 0.72 and 0.44 of the mood's
    // height, so the farther ones still show above it.
    const float height = mood.mountains * (1 - 0.28f * float(range));
    // The two foot corners come first, right and then left, so the ridge added from left to right
    // closes the shape. They lie 1 below the horizon, where the land covers the edge.
    std::vector<vec2> ridge{{kSheet.x, kHorizon + 1}, {0, kHorizon + 1}};
    for (float x = 0; x <= kSheet.x; x += 8) {
      // Lowers the ridge where the road vanishes: 0.2 of the height there, 0.6 at 240 to either
      // side, and full from 480 on.
      const float valley = 0.2f + 0.8f * clamp01(std::abs(x - kVanishingPoint.x) / 480);
      ridge.emplace_back(x, kHorizon - height * valley * (0.75f + fractalNoise(x / 190 + float(range) * 17.3f, 4)));
    }
    const Color rock = glm::mix(rgb(mood.sky), rgb(mood.zenith), 0.3f + 0.3f * float(range));
    painter.linearGradient({0, kHorizon - height}, {0, kHorizon},
                           {{0, rock}, {1, glm::mix(rock, rgb(mood.haze), 0.4f)}});
    painter.polygon(ridge).fill();
  }
}

void paintCity(Painter& painter, const Mood& mood) {
  for (int tower = 0; tower < 30; ++tower) {
    const float x = 850 + float(tower) * 15;
    // The towers may grow by 16 for each step to the right, up to 170, so the skyline climbs away
    // from the road. They stand 15 apart and are at least 16 wide, which leaves no gaps.
    const vec2 size{16 + hashNoise(7, tower) * 16, 24 + hashNoise(8, tower) * std::min(170.f, float(tower) * 16)};
    painter.color(glm::mix(rgb(mood.zenith), rgb(mood.sky), 0.35f * hashNoise(9, tower)));
    painter.rect({x, kHorizon - size.y}, size + vec2(0, 1)).fill();
    for (int window = 0; window < int(size.y / 5); ++window) {
      // Windows snap to a grid of 5 so that they line up, and the 7 taken off the size keeps them
      // inside the walls. Two may fall on one cell; all of a tower's windows are then filled at
      // once, before the next tower covers some of them.
      const vec2 cell = glm::floor(vec2(hashNoise(tower, window), hashNoise(tower + 50, window)) * (size - 7.f) / 5.f);
      painter.rect(vec2(x + 3, kHorizon - size.y + 4) + cell * 5.f, {2, 2.5f});
    }
    painter.color(rgb(0xFFD890, 0.85f)).fill();
  }
}

void paintRoad(Painter& painter, const Mood& mood) {
  const auto hazed = [&](Color color, float haze) {
    const Color far = glm::mix(color, rgb(mood.haze), haze);
    // The colour is hazy at the horizon, pure from about 503 down, and sinks into ink towards the
    // foot.
    painter.linearGradient({0, kHorizon}, {0, kSheet.y}, {{0, far}, {0.3f, color}, {1, theme::kInk}});
  };
  hazed(rgb(mood.land), 0.5f);
  painter.rect({0, kHorizon}, kSheet).fill();
  hazed(rgb(0x262C4C), 0.75f);
  ribbon(painter, {-kRoadHalfWidth, 0}, {kRoadHalfWidth, 0}, kNear, kFar);
  // The road has to be filled before the colour changes for the dashes. These are 3 m long with
  // gaps of 4, on three lines that make four lanes, and share one fill at the end.
  painter.fill().color(rgb(0xFFFFFF, 0.6f));
  for (const float line : {-3.5f, 0.f, 3.5f}) {
    for (float ahead = kNear; ahead < 150; ahead += 7)
      ribbon(painter, {line - 0.07f, 0}, {line + 0.07f, 0}, ahead, ahead + 3);
  }
  painter.fill();
}

void paintBarriers(Painter& painter, const Mood& mood) {
  for (const float side : {-kRoadHalfWidth, kRoadHalfWidth}) {
    ribbon(painter, {side, 0}, {side, 0.75f}, kNear, kFar);
    painter.color(glm::mix(rgb(mood.zenith), theme::kInk, 0.5f)).fill();
    // A bright rail over the wall's top edge, reaching 3 cm above it.
    ribbon(painter, {side, 0.68f}, {side, 0.78f}, kNear, kFar);
    painter.color(rgb(mood.haze, 0.9f)).fill();
  }
}

// These three paint in metres, upward from the foot.
void paintPalm(Painter& painter) {
  painter.moveTo({0, 0}).curveTo({0.1f, 3}, {-0.2f, 5}, {-0.8f, 7}).stroke(0.28f);
  // Ten fronds, from -36 to 216 degrees, flattened to 0.7 in height and drooping at the tips. Each
  // goes out along an upper curve and returns along a lower one, which makes a closed leaf.
  for (float degrees = -36; degrees < 220; degrees += 28) {
    const vec2 crown{-0.8f, 7};
    const vec2 reach = 2.5f * vec2(std::cos(glm::radians(degrees)), 0.7f * std::sin(glm::radians(degrees)));
    const vec2 tip = crown + reach - vec2(0, 0.6f);
    painter.moveTo(crown).curveTo(crown + reach * 0.4f + vec2(0, 0.7f), tip + vec2(0, 0.9f), tip);
    painter.curveTo(tip + vec2(0, 0.3f), crown + reach * 0.4f, crown).fill();
  }
}

void paintPine(Painter& painter) {
  painter.rect({-0.15f, 0}, {0.3f, 2}).fill();
  for (float tier = 0; tier < 6; ++tier) {
    // Tiers are 2.1 m tall but only 1 m apart, so they overlap, and narrow from 1.9 m to 0.55 m on
    // each side of the trunk.
    const float half = 1.9f - tier * 0.27f;
    painter.polygon({{-half, 1.2f + tier}, {half, 1.2f + tier}, {0, 3.3f + tier}}).fill();
  }
}

void paintLamp(Painter& painter) {
  // The arm leans to negative x, which paintVerges mirrors on the left side. With the foot 10 m
  // out and an arm of 2.6 m, the lamp ends at 7.4 m, just outside the road's edge at 7.2.
  painter.moveTo({0, 0}).lineTo({0, 6.5f}).curveTo({0, 7.8f}, {-1, 8}, {-2.6f, 8}).stroke(0.16f);
  glow(painter, {-2.5f, 7.9f}, 2.4f, rgb(0xFFD890, 0.8f));
  painter.color(theme::kWhite).ellipse({-2.5f, 7.9f}, {0.5f, 0.12f}).fill();
}

void paintVerges(Painter& painter, const Mood& mood) {
  // From far to near, so that near ones cover far ones: 150 m down to 15 m in steps of 13.5. The
  // left side stands 7 m farther off, which keeps the two rows from pairing up.
  for (float ahead = 150; ahead > 12; ahead -= 13.5f) {
    for (const float side : {-1.f, 1.f}) {
      const float distance = side < 0 ? ahead + 7 : ahead;
      const vec2 foot = project(side * 10, distance);
      // The length of one metre on the sheet at that distance, 700 / 15 or about 47 for the
      // nearest on the right. The scale below uses it negated for y, since the plants are drawn
      // upward, and with the side's sign for x.
      const float metre = foot.y - project(side * 10, distance, 1).y;
      painter.save().translate(foot).scale({side * metre, -metre});
      painter.color(glm::mix(theme::kInk, rgb(mood.sky), distance / 260));
      if (mood.verge == Mood::Verge::Palms) paintPalm(painter);
      if (mood.verge == Mood::Verge::Pines) paintPine(painter);
      if (mood.verge == Mood::Verge::Lamps) paintLamp(painter);
      painter.restore();
    }
  }
}

void paintLightTrails(Painter& painter) {
  const std::pair<float, Color> lanes[] = {
      {-5.2f, theme::kCyan}, {-1.9f, rgb(0xBFE8FF)}, {1.9f, theme::kDanger}, {5.2f, theme::kOrange}};
  painter.mode(Painter::Mode::Add);
  for (const auto& [lane, color] : lanes) {
    for (const float lamp : {lane - 0.65f, lane + 0.65f}) {
      for (const float half : {0.3f, 0.14f, 0.06f, 0.02f}) {
        // Four ribbons, each narrower and stronger than the last, add up to a soft edge with a hot
        // core: alpha is about 0.12, 0.25 and 0.58, then 0.8 for the thinnest, which alone is
        // white.
        const Color bright = withAlpha(half < 0.05f ? theme::kWhite : color, std::min(0.8f, 0.035f / half));
        painter.linearGradient({0, kHorizon}, {0, kHorizon + 210},
                               {{0, bright}, {0.4f, bright}, {1, withAlpha(color, 0)}});
        ribbon(painter, {lamp - half, 0.65f}, {lamp + half, 0.65f}, 5, 240);
        painter.fill();
      }
    }
  }
  // Painting must be back to normal before the foot is darkened, as adding ink to the picture
  // could not darken it.
  painter.mode(Painter::Mode::Over);
}

void paintPoster(Painter& painter, vec2 size, const Mood& mood) {
  // The larger ratio covers the window and the overhang is cut evenly. A window of 1000 by 1000
  // scales by 1.39, so the sheet is about 1778 wide and loses 389 on each side.
  const float cover = std::max(size.x / kSheet.x, size.y / kSheet.y);
  painter.translate((size - kSheet * cover) / 2.f).scale(vec2(cover));
  paintSky(painter, mood);
  paintMountains(painter, mood);
  if (mood.city) paintCity(painter, mood);
  paintRoad(painter, mood);
  paintVerges(painter, mood);
  paintBarriers(painter, mood);
  paintLightTrails(painter);
  // Darkens the foot, where words stand.
  painter.linearGradient({0, 480}, {0, 660}, {{0, withAlpha(theme::kInk, 0)}, {1, theme::kInk}});
  painter.paint();
}

}  // namespace

Sprite posterOf(int buildIndex) {
  // The key carries the index to tell one scene's poster from another's. The painter copies the
  // index, since it may run after this function has returned, and chooses the mood only then.
  return spriteOf({.key = "poster " + std::to_string(buildIndex),
                   .paint = [=](Painter& painter, vec2 size) { paintPoster(painter, size, moodOf(buildIndex)); },
                   .opaque = true});
}

}  // namespace cc
