/*
 * Paints the distant surroundings of a climate: a panorama, the dome that carries it, and a
 * rougher cube map for reflections. In the panorama a column stands for a bearing and a row for an
 * elevation, and the dome uses the same limits, so picture and mesh have to change together.
 * paintSky() works pixel by pixel from the back forward, through gradient, stars, clouds and
 * ridges, and then draws the moon and far city over the result for seaside climates. Whatever
 * crosses the picture's left and right edges has to match there, because they meet behind the
 * driver.
 */
#include "content/models/scenery/sky.h"

#include "content/models/mesh_builder.h"
#include "content/models/scenery/noise.h"
#include "content/models/scenery/pixels.h"
#include "platform/render/painter.h"

namespace cc::scenery {
namespace {

// The picture starts and ends behind the driver, with the road ahead in its middle.
constexpr ivec2 kSize{4096, 480};
// Elevation here is height over horizontal distance, not an angle. 0.64 is about 33 degrees up.
constexpr float kTop = 0.64f;
constexpr float kBottom = -0.035f;
// 480 * 0.64 / 0.675 is about 455, which leaves some 25 rows for the ground.
constexpr float kHorizonRow = kSize.y * kTop / (kTop - kBottom);

float elevationOf(float row) { return glm::mix(kTop, kBottom, row / kSize.y); }
// Column 2048 gives 0, straight ahead, and column 3072 gives a quarter turn to the right.
float bearingOf(float column) { return (column / kSize.x - 0.5f) * 2 * kPi; }

Color gradient(const Climate& climate, float elevation) {
  return glm::mix(glm::mix(climate.horizon, climate.midSky, ramp(-0.02f, 0.2f, elevation)), climate.zenith,
                  ramp(0.08f, 0.55f, elevation));
}

// A flat layer of cloud seen in perspective. It is worked out at half size, which is most of the sky's cost.
class Clouds {
 public:
  explicit Clouds(vec2 drift) : density_(size_t(kCells.x) * kCells.y) {
    for (int x = 0; x < kCells.x; ++x) {
      const float bearing = bearingOf(float(x * 2));
      const vec2 heading(std::sin(bearing), std::cos(bearing));
      for (int y = 0; y < kCells.y; ++y) {
        const float elevation = std::max(elevationOf(float(y * 2)), 0.f);
        // Distance across the layer grows as the view drops toward the horizon. The 0.22 keeps it
        // finite there: about 8.6 at elevation 0 against 2.2 at the top. Since the heading goes
        // round a full circle, the clouds close up behind the driver without a seam.
        const vec2 place = heading * (1.9f / (elevation + 0.22f)) + drift;
        // Clouds gather a little toward the horizon: the bonus grows from elevation 0.35 down to
        // 0.1.
        density_[y * kCells.x + x] = fractal(place, 5) + 0.05f * ramp(0.35f, 0.1f, elevation) - 0.02f;
      }
    }
  }

  // Blends the half-size cells back to full size. Column 4 reads cell 2 twice, while column 5
  // averages cells 2 and 3. Columns wrap round and must not be negative; rows are clamped, so
  // withClouds() may ask for one above the picture.
  float at(int column, int row) const {
    const auto cell = [&](int x, int y) {
      return density_[std::clamp(y / 2, 0, kCells.y - 1) * kCells.x + x % kSize.x / 2];
    };
    return (cell(column, row) + cell(column + 1, row) + cell(column, row + 1) + cell(column + 1, row + 1)) / 4;
  }

 private:
  static constexpr ivec2 kCells{kSize.x / 2, kSize.y / 2};
  std::vector<float> density_;
};

Color withClouds(Color sky, const Climate& climate, const Clouds& clouds, int column, int row) {
  const float density = clouds.at(column, row), elevation = elevationOf(float(row));
  if (density < climate.cloudFrom) return sky;
  // Compares the density with that of a point up and to the right. Where the cloud is thinner
  // there, this pixel counts as lit: a difference of 0.05 adds 0.225.
  const float light = clamp01(0.66f + (density - clouds.at(column + 4, row - 9)) * 4.5f);
  const float thickness = ramp(climate.cloudFrom, climate.cloudFrom + (climate.night ? 0.2f : 0.07f), density);
  // Clouds fade out low down and again near the top. The dome stretches the first row up to the
  // pole, where any cloud left in it would smear into spokes.
  const float reach = ramp(0.02f, 0.1f, elevation) * ramp(kTop - 0.02f, kTop - 0.2f, elevation);
  return glm::mix(sky, glm::mix(climate.cloudShaded, climate.cloudLit, light), thickness * reach * 0.96f);
}

std::vector<float> crestOf(const Ridge& ridge, bool seaside) {
  std::vector<float> crest(kSize.x);
  for (int column = 0; column < kSize.x; ++column) {
    // Runs from 0 to ridge.peaks over the whole picture, the period given to the noise, so that
    // the crest joins up with itself. The height picks a different slice of noise for each ridge.
    const vec2 place(float(column * ridge.peaks) / kSize.x, ridge.height * 97);
    // Folds the noise about its middle: 0.5 becomes a sharp summit of 1, and both 0 and 1 become
    // valleys of 0.
    const float peaks = 1 - std::abs(2 * noise(place, ridge.peaks) - 1);
    // Sinks the hills around bearing -1.55, to the driver's left, to leave open sea.
    const float land = seaside ? 1 - band(bearingOf(float(column)), -1.55f, 0.95f, 0.35f) : 1;
    crest[column] = ridge.height * land * (0.05f + 0.42f * peaks + 0.6f * fractal(place * 2.f, 5, ridge.peaks * 2));
  }
  return crest;
}

// Spurs run down from the crest, and the side of each that faces the sun is lit.
Color hillside(const Ridge& ridge, const std::vector<float>& crest, const Climate& climate, int column,
               float elevation) {
  const float bearing = float(column) / kSize.x, below = crest[column] - elevation;
  const float relief = fractal({bearing * 128, elevation * 30 + ridge.height * 70}, 4, 128) - 0.5f;
  // The relief shifts the sampled column sideways, which bends the spurs. A full width is added
  // first because the remainder of a negative number would be a negative index. The reach widens
  // further below the crest, so the lower slopes are broader. It relies on the caller to pass
  // points below the crest.
  const int source = column + kSize.x + int(relief * std::min(below, 0.1f) * 900), reach = 3 + int(below * 110);
  const float slope = (crest[(source + reach) % kSize.x] - crest[(source - reach) % kSize.x]) / float(reach);
  // A crest that climbs to the right has a face turned left, so it is lit when the sun's x is
  // negative.
  const float light = ramp(-0.00012f, 0.00012f, climate.sunDirection.x < 0 ? slope : -slope);
  // Relief moves the snow line up and down, so that it does not run dead level. A snowLine of 1 or
  // more means a ridge without snow.
  const float snow = ramp(0, 0.03f, elevation / ridge.height + relief * 0.6f - ridge.snowLine);
  const Color rock = shade(glm::mix(ridge.shaded, ridge.lit, light), 1 + relief * 0.1f);
  const Color color = ridge.snowLine < 1 ? glm::mix(rock, blend(0xCCD4F4, 0xFFF8F4, light), snow) : rock;
  return glm::mix(color, withAlpha(climate.haze, 1), 0.65f * ramp(0.07f, 0, elevation));
}

void paintTower(Painter& painter, Dice& dice, bool night, int layer, float x, float height) {
  const float width = dice(8, 15), top = kHorizonRow - height;
  painter.color(rgb(night ? (layer ? 0x2A2458 : 0x3A2E6C) : (layer ? 0x9CC2DE : 0xACCFE8)));
  painter.rect({x, top}, {width, height}).rect({x + width / 4, top - 4}, {width / 2, 5});
  if (dice.chance(0.25f)) painter.rect({x + width / 2, top - 13}, {1, 13});
  painter.fill();
  if (!night) {
    painter.color(rgb(0xF2F6F8, 0.55f)).rect({x, top}, {width * 0.38f, height}).fill();
    return;
  }
  for (float y = top + 2; y < kHorizonRow - 1; y += 3) {
    for (float across = 1.5f; across < width - 2; across += 2.5f) {
      if (!dice.chance(0.3f)) continue;
      painter.color(withAlpha(dice.color({0xFFD090, 0xFFD090, 0x80E0FF}), 0.7f))
          .rect({x + across, y}, {1.4f, 1.2f})
          .fill();
    }
  }
  // A short reflection under the tower, fading out over 16 rows below the horizon.
  const std::vector<GradientStop> glitter{{0, rgb(0xFFB880, 0.3f)}, {1, rgb(0xFF60C0, 0)}};
  painter.linearGradient({0, kHorizonRow}, {0, kHorizonRow + 16}, glitter)
      .rect({x, kHorizonRow}, {width / 2, 16})
      .fill();
}

void paintFarCity(Painter& painter, bool night) {
  constexpr float kFrom = 1790;
  Dice dice(7);
  for (int layer = 0; layer < 2; ++layer) {
    // Runs on past the right edge, and the remainder below brings those towers back in at the
    // left: x = 4200 is drawn at column 104.
    for (float x = kFrom; x < kSize.x + 260; x += dice(7, 16)) {
      // The skyline swells from a quarter of the rolled height to 1.25 times over the first 190
      // columns, and sinks again over the last 200.
      const float rise = 0.25f + ramp(kFrom, kFrom + 190, x) * ramp(kSize.x + 260, kSize.x + 60, x);
      paintTower(painter, dice, night, layer, std::fmod(x, float(kSize.x)), dice(10, layer ? 42 : 72) * rise);
    }
  }
  const float deck = kHorizonRow - 8;
  painter.color(rgb(night ? 0x8A70C0 : 0xE4EEF6))
      .line({{1480, deck + 6}, {1620, deck}, {1720, deck}, {1830, deck + 4}})
      .stroke(2);
  for (const float x : {1620.f, 1720.f}) {
    painter.color(rgb(night ? 0xC0A8F0 : 0xF4F8FC)).line({{x, kHorizonRow}, {x, deck - 38}}).stroke(2.2f);
    painter.color(rgb(night ? 0x50D8FF : 0xFFFFFF, 0.6f));
    // Thirteen stays fan out 48 columns to each side, the outermost fixed just below the mast's
    // top. Those of the two masts almost meet halfway, at 1668 and 1672.
    for (float stay = -6; stay <= 6; ++stay)
      painter.line({{x, deck - 20 - std::abs(stay) * 2.8f}, {x + stay * 8, deck}});
    painter.stroke(0.6f);
  }
}

// The place is fixed and does not follow climate.sunDirection, which lights the night scenery. The
// disc is taller than wide because a unit on the dome takes about 711 rows but 652 columns, so it
// looks nearly round.
void paintMoon(Painter& painter) {
  const vec2 center(1730, kHorizonRow - 135);
  painter.radialGradient(center, 110, {{0, rgb(0x9098E0, 0.7f)}, {0.35f, rgb(0x7070D0, 0.2f)}, {1, rgb(0x7070D0, 0)}});
  painter.circle(center, 110).fill().color(rgb(0xF4F2FF)).ellipse(center, {14, 16}).fill().color(rgb(0xC8C8E8, 0.6f));
  painter.circle(center + vec2(-4, -5), 4).circle(center + vec2(5, 3), 3).circle(center + vec2(-3, 7), 2.2f).fill();
}

vec3 surroundings(const Climate& climate, vec3 direction) {
  const float bearing = std::atan2(direction.x, direction.z);
  // The sine brings the town down to nothing special straight ahead and behind, and to its tallest
  // on the right.
  const float town = 0.04f + 0.3f * hash(int(bearing * 9), 3) * std::sin(bearing);
  const float skyline = climate.seaside && bearing > 0 ? town : 0.02f + 0.09f * noise({bearing * 5, 0});
  const vec3 sky = gradient(climate, direction.y * 0.7f);
  if (climate.night) {
    if (direction.y < 0) return vec3(0.05f, 0.045f, 0.08f);
    const bool window = hash(int(bearing * 50), int(direction.y * 60)) > 0.75f;
    if (direction.y < skyline) return window ? vec3(1.1f, 0.8f, 0.5f) : vec3(0.03f, 0.03f, 0.07f);
    // Squaring turns the painted sky colour into roughly linear light, which may go above 1 here.
    return sky * sky * 3.f + vec3(0.25f, 0.45f, 1.1f) * band(direction.y, 0.62f, 0.12f, 0.1f) *
                                 ramp(1.2f, 0.2f, std::abs(bearing + 0.4f));
  }
  if (direction.y < 0) return glm::mix(climate.groundLight, vec3(0.07f, 0.07f, 0.09f), ramp(0, -0.3f, direction.y));
  if (direction.y < skyline) return vec3(0.3f, 0.33f, 0.37f) * (0.5f + hash(int(bearing * 9), 5));
  const float cloud = fractal(vec2(direction.x, direction.z) / (direction.y + 0.25f) * 1.6f + 9.f, 4);
  // The sun is a soft disc, at full strength within about 5 degrees of its direction and gone by
  // 10.
  return glm::mix(sky * sky * 1.5f, vec3(2.4f), ramp(0.56f, 0.72f, cloud)) +
         vec3(6, 5.5f, 4.5f) * ramp(0.985f, 0.996f, glm::dot(direction, climate.sunDirection));
}

}  // namespace

Texture paintSky(const Climate& climate) {
  const Clouds clouds(vec2(climate.zenith) * 90.f + 20.f);  // so that no two climates share their clouds
  std::vector<std::vector<float>> crests;
  // Ridges are painted in list order, each over the one before, so the farthest comes first.
  for (const Ridge& ridge : climate.ridges) crests.push_back(crestOf(ridge, climate.seaside));
  std::vector<Color> rows;
  for (int row = 0; row < kSize.y; ++row) rows.push_back(gradient(climate, elevationOf(float(row))));

  Bitmap picture = shadePixels(kSize, [&](int column, int row) {
    const float elevation = elevationOf(float(row)), chance = hash(column, row);
    if (elevation <= 0)
      return glm::mix(withAlpha(climate.haze, 1), climate.farGround, 0.55f + 0.45f * ramp(0, -0.012f, elevation));
    Color color = rows[row];
    // About one pixel in 800 is a star. The top two rows stay free of them, since the dome would
    // draw them out into streaks. Swapping the hash's arguments gives a brightness of its own.
    if (climate.night && chance > 0.9988f && row > 1) color += hash(row, column) * ramp(0.08f, 0.3f, elevation);
    color = withClouds(color, climate, clouds, column, row);
    for (size_t i = 0; i < crests.size(); ++i) {
      // One row is about 0.0014 of elevation, so 600 spreads the crest's edge over roughly a row
      // and smooths it.
      const float covered = clamp01((crests[i][column] - elevation) * 600);
      if (covered > 0)
        color = glm::mix(color, hillside(climate.ridges[i], crests[i], climate, column, elevation), covered);
    }
    // Noise of up to half a colour step breaks up bands in the smooth gradient.
    return withAlpha(color + (chance - 0.5f) / 255, 1);
  });
  if (!climate.seaside) return {std::move(picture)};

  Painter painter(kSize);
  painter.draw(picture, {0, 0}, kSize);
  // Before the city, so that towers stand in front of the glow.
  if (climate.night) paintMoon(painter);
  paintFarCity(painter, climate.night);
  return {painter.bitmap()};
}

Mesh buildSkyDome() {
  constexpr int kSides = 64;
  constexpr float kRadius = 100;
  // Radius, height and row of the picture: its first and last rows are drawn out to the poles.
  const std::array<vec3, 4> rings{{{0, 1, 0}, {1, kTop, 0}, {1, kBottom, 1}, {0, -1, 1}}};
  MeshBuilder builder;
  for (const vec3 ring : rings) {
    // One vertex more than there are sides: the last lies on the first but has texture coordinate
    // 1, where sharing the first would squeeze the whole picture backwards into one strip.
    for (int side = 0; side <= kSides; ++side) {
      const float share = float(side) / kSides, bearing = bearingOf(share * kSize.x);
      const vec3 direction(std::sin(bearing) * ring.x, ring.y, std::cos(bearing) * ring.x);
      builder.paint(Color(1), {share, ring.z, 0, 0}).vertex(direction * kRadius, -direction);
    }
  }
  return builder.grid(0, rings.size(), kSides + 1).take();
}

// Worked out from directions alone, without the panorama, so a change to the painted sky does not
// show up in reflections.
CubeMap paintReflections(const Climate& climate) {
  return shadeReflections(128, [&](vec3 direction) { return surroundings(climate, direction); });
}

}  // namespace cc::scenery
