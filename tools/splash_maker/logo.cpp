/*
 * Draws a single frame of the logo animation for a given time. logoAt paints from back to front:
 * city, road, the two words, the sparks between them and a fade from black. Nothing is remembered
 * between frames, as positions follow from the time and from scatter's repeatable values, so
 * frames can be drawn in any order.
 */
#include "logo.h"

#include "platform/render/painter.h"

// Drawn in units of the landscape picture's pixels, from the road's vanishing point.
namespace cc::splash {
namespace {

constexpr float kFar = 1500;  // beyond every edge
// By now both words have shot past their resting places and their anchors are about six units from
// kGap's centre line, so the sparks start as they pass.
constexpr float kPassTime = 0.42f;
constexpr float kWordSize = 200;
const vec2 kGap{0, -96};  // between the two words
const Color kCyan = rgb(0x22D8FF);
const Color kGold = rgb(0xFFC629);
const Color kOrange = rgb(0xFF7A1A);
const Color kPink = rgb(0xFF3CB4);
const Color kWhite{1};

// `from` and `to` must differ. Before and after the span the result stays at 0 and 1.
float progress(float time, float from, float to) { return clamp01((time - from) / (to - from)); }
float easeOut(float fraction) { return 1 - std::pow(1 - fraction, 3.f); }
// A repeatable value from 0 to 1 for each pair. True random numbers would make towers and sparks
// jump about from frame to frame. Negative indices work too, since fract rounds down.
float scatter(int index, int salt) { return glm::fract(std::sin(index * 12.9898f + salt * 78.233f) * 43758.547f); }

// Where a point `across` and `ahead` on the road, in metres, shows.
vec2 onRoad(float across, float ahead, float height = 0) { return vec2(across, 1.5f - height) * (520 / ahead); }

// A unit circle is stretched by the scale, which turns the round gradient into an ellipse.
void glow(Painter& painter, vec2 center, vec2 radii, Color color) {
  painter.save().mode(Painter::Mode::Add).translate(center).scale(radii);
  painter.radialGradient({0, 0}, 1, {{0, color}, {0.35f, withAlpha(color, color.a * 0.35f)}, {1, withAlpha(color, 0)}});
  painter.circle({0, 0}, 1).fill().restore();
}

void drawCity(Painter& painter) {
  painter.linearGradient({0, -560}, {0, 0}, {{0, rgb(0x070B26)}, {0.65f, rgb(0x1C1C58)}, {1, rgb(0x5A3080)}}).paint();
  glow(painter, {0, 0}, {760, 190}, withAlpha(kPink, 0.5f));
  for (int tower = -26; tower < 26; ++tower) {
    // Towers grow from 0.3 of their height in the middle to about twice it at the edges, which
    // leaves the vanishing point open.
    const float height = (12 + 60 * scatter(tower, 1)) * (0.3f + std::abs(tower) / 14.f);
    // One unit wider than the spacing, so no sky shows between neighbours.
    painter.color(rgb(0x141440)).rect({tower * 30, -height}, {31, height}).fill();
    for (int window = 0; window < height / 9; ++window) {
      // Columns start at 4, 11, 18 or 25, so a window ends at 28 at most and stays on its tower.
      const vec2 place(4 + 7 * int(scatter(tower, window + 2) * 3.5f), 6 + window * 8);
      painter.color(rgb(0xFFD890, scatter(window, tower) * 0.8f))
          .rect(vec2(tower * 30, -height) + place, {3, 3})
          .fill();
    }
  }
  // Painted after the towers, so the ground begins cleanly at the horizon.
  painter.linearGradient({0, 0}, {0, 260}, {{0, rgb(0x2A1C58)}, {1, rgb(0x070B1E)}});
  painter.rect({-kFar, 0}, {kFar * 2, kFar}).fill();
}

void drawRoad(Painter& painter, float time) {
  const auto strip = [&](float across, float width, float from, float to, float height = 0) {
    painter.polygon({onRoad(across - width, from, height), onRoad(across + width, from, height),
                     onRoad(across + width, to, height), onRoad(across - width, to, height)});
    painter.fill();
  };
  painter.save().mode(Painter::Mode::Add);
  for (const float side : {-1.f, 1.f}) {
    // Narrow strips are strong and wide ones faint, at 0.8, 0.2 and 0.08. Added together they look
    // like a glowing tube.
    for (const float width : {0.05f, 0.2f, 0.5f}) {
      painter.color(withAlpha(side < 0 ? kCyan : kPink, 0.04f / width));
      strip(side * 5.4f, width, 0.5f, 200);
    }
    for (int dash = 0; dash < 14; ++dash) {
      // Dashes repeat every 7 metres, so the jump back goes unseen as each takes its neighbour's
      // place.
      const float ahead = dash * 7 - std::fmod(time * 42, 7.f);
      painter.color(withAlpha(kWhite, 0.6f));
      // Both ends stop at 0.4 metres because onRoad divides by the distance. A dash wholly behind
      // that shrinks to nothing.
      strip(side * 1.8f, 0.05f, std::max(ahead, 0.4f), std::max(ahead + 3.2f, 0.4f));
    }
  }
  for (int lamp = 0; lamp < 12; ++lamp) {
    // Lamps come in pairs that share a distance and a side. Each pair nears at 66 metres a second
    // and starts again far off, and the 0.6 keeps the distance above zero.
    const float ahead = 60 * glm::fract(scatter(lamp / 2, 7) - time * 1.1f) + 0.6f;
    const float side = lamp / 2 % 2 ? 1 : -1;
    painter.color(withAlpha(side < 0 ? rgb(0xFFF0C8) : rgb(0xFF3355), 0.8f));
    strip(side * (3 + lamp % 2 * 1.2f), 0.09f, ahead, ahead + 9, 0.5f);
  }
  painter.restore();
}

// `side` is -1 for the word that comes from the left.
void drawWord(Painter& painter, std::string_view word, float side, Color top, Color bottom, float time) {
  // Arrival runs from -1 to 0. The offset starts at 1, crosses zero at about 0.36 seconds, goes
  // some 58 units too far and settles at 0.7 seconds.
  const float arrival = progress(time, 0.08f, 0.7f) - 1;
  const float overshoot = -(2.2f * arrival + 1.2f) * arrival * arrival;
  const vec2 baseline = kGap + vec2(side * overshoot * 1100 + side * 40, side < 0 ? -18 : 160);
  const auto path = [&](vec2 offset) -> Painter& {
    return painter.text(word, baseline + offset, kWordSize, Font::Heading, 0.5f);
  };
  // Ghosts trail on the side the word came from and vanish once it first reaches its resting
  // place.
  const float smear = std::max(overshoot, 0.f) * 26;
  for (int ghost = 1; ghost <= 14 && smear > 0; ++ghost) {
    path({side * ghost * smear, 0}).color(withAlpha(bottom, 0.08f)).fill();
  }
  for (const float width : {44.f, 34.f, 26.f}) path({0, 0}).color(withAlpha(bottom, 0.07f)).stroke(width);
  path({3, 6}).color(rgb(0x070B26)).stroke(16);
  path({0, 0}).linearGradient(baseline - vec2(0, 142), baseline, {{0, top}, {0.45f, top}, {1, bottom}}).fill();

  const float gleam = glm::mix(-520.f, 620.f, progress(time, 0.95f, 1.6f));
  const Color clear = withAlpha(kWhite, 0);
  // Filling the letters with a mostly clear gradient keeps the moving gleam inside them.
  path({0, 0}).linearGradient({gleam - 50, -20}, {gleam + 50, 20}, {{0, clear}, {0.5f, kWhite}, {1, clear}}).fill();
}

void drawScrape(Painter& painter, float time) {
  const float since = time - kPassTime;
  if (since < 0) return;
  const float fade = 1 - progress(since, 0, 0.6f);
  // Starting at -0.05 gives the streak over a third of its width at once. It thins from 37 to 7
  // units but doesn't go out.
  glow(painter, kGap, {760 * easeOut(progress(since, -0.05f, 0.3f)), 7 + 30 * fade}, rgb(0xFFE8B0));
  glow(painter, kGap, vec2(420), withAlpha(kOrange, fade * fade * 0.8f));

  painter.save().mode(Painter::Mode::Add);
  for (int spark = 0; spark < 110; ++spark) {
    const vec2 velocity = (vec2(scatter(spark, 3), scatter(spark, 4)) - 0.5f) * vec2(2400, 900);
    const auto at = [&](float age) {
      age = std::max(age, 0.f);
      // Drag limits the flight to velocity / 2.2, at most about 545 units sideways, while the last
      // term pulls sparks down. The age is clamped so that a new streak doesn't reach backwards.
      return kGap + velocity * (1 - std::exp(-2.2f * age)) / 2.2f + vec2(0, 160 * age * age);
    };
    // Each spark is gone between 0.5 and 1.5 seconds after the pass, which is before the final
    // frame.
    painter.color(withAlpha(spark % 2 ? kGold : kOrange, 1 - progress(since, 0.2f, 0.5f + scatter(spark, 5))));
    painter.line({at(since - 0.05f), at(since)}).stroke(1.5f + 2 * scatter(spark, 6));
  }
  painter.restore();
}

}  // namespace

Bitmap logoAt(float seconds, ivec2 size) {
  Painter painter(size);
  painter.translate(vec2(size) * vec2(0.5f, 0.5f) + vec2(0, 110));
  drawCity(painter);
  drawRoad(painter, seconds);

  // Only the words shrink to fit: a width of 720 gives about 0.84, and 1280 stays at 1.
  const float fit = std::min(1.f, size.x / 860.f);
  painter.save().translate({0, -62}).scale(vec2(fit * (1 + 0.03f * seconds))).rotate(-4);
  drawWord(painter, "CLOSE", -1, kWhite, kCyan, seconds);
  drawWord(painter, "CALL", 1, rgb(0xFFE070), kOrange, seconds);
  drawScrape(painter, seconds);
  painter.restore();

  // Comes last so that the black covers every layer.
  painter.color({0, 0, 0, 1 - progress(seconds, 0, 0.2f)}).paint();
  return painter.bitmap();
}

}  // namespace cc::splash
