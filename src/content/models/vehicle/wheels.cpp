/*
 * Builds wheel meshes from the rows of rims.toml, and a brake caliper from fixed numbers.
 * makeWheel turns the builder so that the lathe's axis is the axle, then adds tyre, barrel, spokes
 * and centre to a single mesh. Lathe profiles are pairs of radius and height along the axle, with
 * the tyre's radius as 1. A coat applies to whatever is added after it, so the order of calls
 * decides the colours: spokes and centre take the coat that makeWheel sets just before them.
 * Finished wheels are cached by fineness and, for traffic, by style.
 */
#include "content/models/vehicle/wheels.h"

#include "garage/car_table.h"
#include "platform/base/content_cache.h"
#include "platform/store/table.h"

namespace cc {
namespace {

constexpr float kHubRadius = 0.14f;
constexpr float kFace = kWheelHalfWidth;

// Lengths are shares of the tyre's radius and twist is in degrees. fork is the sideways offset of
// a branch at its tip, and forkFrom the share of the spoke's length at which the branches start to
// part. dish is how far the hub lies below the tips, cover the radius of the centre disc.
struct RimDesign {
  float radius;
  int spokes;
  float hubWidth, tipWidth;
  float fork, forkFrom;
  float twist;
  float lip;
  float dish;
  float cover;
  Color color, lipColor, capColor;
  std::optional<Color> tyreBand;
};

RimDesign readRim(const Table& row) {
  // Read first because the lip falls back on it when the row has no lip_color.
  const Color color = row.color("color");
  row.expect(row.integer("spokes") > 0, "spokes", "at least one");
  return {.radius = row.number("radius", 0.76f),
          .spokes = row.integer("spokes"),
          .hubWidth = row.number("hub_width"),
          .tipWidth = row.number("tip_width"),
          .fork = row.number("fork", 0),
          .forkFrom = row.number("fork_from", 0),
          .twist = row.number("twist", 0),
          .lip = row.number("lip", 0.05f),
          .dish = row.number("dish", 0.09f),
          .cover = row.number("cover", 0.19f),
          .color = color,
          .lipColor = row.has("lip_color") ? row.color("lip_color") : color,
          .capColor = row.has("cap_color") ? row.color("cap_color") : rgb(0x17181C),
          .tyreBand = row.has("tyre_band") ? std::optional(row.color("tyre_band")) : std::nullopt};
}

// Both profiles start on the axle at the back, which closes the wheel from behind, and end at the
// rim's radius, where the barrel takes over.
void addTyre(MeshBuilder& builder, const RimDesign& rim, int sides, bool fine) {
  coat(builder, Finish::Rubber, rgb(0x222327));
  if (!fine) {
    builder.lathe({{0, -kFace}, {1, -kFace}, {1, kFace - 0.09f}, {rim.radius, kFace}}, sides);
    return;
  }
  std::vector<vec2> profile{{0, -kFace}, {0.94f, -kFace}, {1, 0.08f - kFace}};
  for (const float groove : {-0.12f, 0.1f}) {
    // Each groove is a notch of three points: -0.12 gives (1, -0.145), (0.975, -0.12), (1,
    // -0.095). Grooves must stay in rising order between -0.32 and 0.26, the tread points before
    // and after them, or the profile would fold back on itself.
    profile.insert(profile.end(), {{1, groove - 0.025f}, {0.975f, groove}, {1, groove + 0.025f}});
  }
  profile.insert(profile.end(), {{1, kFace - 0.14f},
                                 {0.965f, kFace - 0.04f},
                                 {0.89f, kFace + 0.01f},
                                 {rim.radius + 0.05f, kFace + 0.01f},
                                 {rim.radius, kFace - 0.03f}});
  builder.lathe(profile, sides);
  // The band floats 0.004 above the flat part of the sidewall, so the two don't share a plane.
  if (rim.tyreBand)
    coat(builder, Finish::Matte, *rim.tyreBand).lathe({{0.885f, kFace + 0.014f}, {0.845f, kFace + 0.014f}}, sides);
}

// The lip slopes inward, then a dark well drops to a floor that closes the wheel behind the
// spokes. With the default radius and lip the well begins near 0.76 - 0.05 = 0.71.
void addBarrel(MeshBuilder& builder, const RimDesign& rim, int sides, bool fine) {
  const float inner = rim.radius - rim.lip, floor = kFace - 0.3f;
  coat(builder, Finish::Alloy, rim.lipColor);
  std::vector<vec2> lip{{rim.radius + 0.017f, kFace - 0.005f}, {inner, kFace - rim.lip * 0.6f}};
  // The extra point goes between the other two and raises a crest, so the lip looks rounded rather
  // than conical.
  if (fine) lip.insert(lip.begin() + 1, {rim.radius - 0.014f, kFace + 0.022f});
  builder.lathe(lip, sides);
  coat(builder, Finish::Matte, rgb(0x141518));
  builder.lathe({{inner + 0.005f, kFace - rim.lip * 0.6f}, {inner - 0.02f, floor}, {0, floor}}, sides);
  if (fine)
    coat(builder, Finish::Alloy, rgb(0x4C4F56)).lathe({{inner * 0.8f, kFace - 0.23f}, {0.25f, kFace - 0.225f}}, sides);
}

// One branch of a spoke, from the hub to the lip. `branch` is -1 or 1 for the halves of a forked spoke.
void addSpoke(MeshBuilder& builder, const RimDesign& rim, float angle, float branch, bool fine) {
  // A straight spoke is exact with one step; a twist or a fork that begins partway needs more to
  // follow its curve.
  const int steps = fine && (rim.twist != 0 || rim.forkFrom > 0) ? 4 : 1;
  const float tipRadius = rim.radius - rim.lip + 0.02f, tipHeight = kFace - rim.lip * 0.6f + 0.02f;
  // Gives a point on the spoke's left or right edge at a step from hub to tip; sink moves it down
  // for the foot of a side wall.
  const auto edge = [&](int step, float side, float sink) {
    const float along = fraction(step, steps), radius = glm::mix(kHubRadius, tipRadius, along);
    // The square keeps the spoke straight near the hub: a twist of 20 degrees turns it by 5 at
    // half length and by 20 at the tip.
    const float turn = angle + glm::radians(rim.twist * along * along);
    // With fork 0.1 and forkFrom 0.5 the offset is 0 up to the middle, 0.05 at three quarters and
    // 0.1 at the tip. forkFrom must stay below 1, as the divisor would otherwise reach zero.
    const float spread = branch * rim.fork * clamp01((along - rim.forkFrom) / (1 - rim.forkFrom));
    const float halfWidth = glm::mix(rim.hubWidth, rim.tipWidth, along) / 2 + sink * 0.15f;
    const vec3 outward(std::cos(turn), 0, std::sin(turn)), across(-outward.z, 0, outward.x);
    return outward * radius + across * (spread + side * halfWidth) + kUp * (tipHeight - rim.dish * (1 - along) - sink);
  };
  for (int step = 0; step < steps; ++step) {
    builder.quad(edge(step, -1, 0), edge(step, 1, 0), edge(step + 1, 1, 0), edge(step + 1, -1, 0), kUp);
    if (!fine) continue;
    for (const float side : {-1.f, 1.f}) {
      // The last argument points from the opposite edge to this one, so each wall faces away from
      // the spoke.
      builder.quad(edge(step, side, 0), edge(step + 1, side, 0), edge(step + 1, side, 0.09f), edge(step, side, 0.09f),
                   edge(step, side, 0) - edge(step, -side, 0));
    }
  }
}

void addCenter(MeshBuilder& builder, const RimDesign& rim, int sides, bool fine) {
  const float base = kFace - rim.lip * 0.6f + 0.02f - rim.dish;
  // Follows the slope of the spokes out to the disc's edge and adds 0.02 to lie on top of them.
  // The defaults give 0.30 + 0.09 * 0.05 / 0.62 + 0.02, about 0.327.
  const float edge = base + rim.dish * (rim.cover - kHubRadius) / (rim.radius - kHubRadius) + 0.02f;
  builder.lathe({{rim.cover + 0.02f, edge - 0.05f}, {rim.cover - 0.015f, edge}, {0, edge + 0.015f}}, sides);
  if (!fine) return;
  coat(builder, Finish::Gloss, rim.capColor).lathe({{0.09f, edge}, {0.065f, edge + 0.035f}, {0, edge + 0.04f}}, 10);
}

Mesh makeWheel(const RimDesign& rim, Fineness fineness) {
  const int sides = byFineness(fineness, 9, 14, 24, 44);
  const bool fine = fineness >= Fineness::Race;
  MeshBuilder builder;
  builder.at(vec3(0), {0, 0, -90});  // the lathe's axis becomes the axle
  addTyre(builder, rim, sides, fine);
  // From afar a flat disc in a darkened rim colour stands in for barrel, spokes and the gaps
  // between them.
  if (fineness == Fineness::Far) {
    return coat(builder, Finish::Satin, rim.color * Color(vec3(0.6f), 1))
        .lathe({{rim.radius, kFace}, {0, kFace}}, sides)
        .take();
  }
  addBarrel(builder, rim, sides, fine);
  coat(builder, Finish::Alloy, rim.color);
  for (int spoke = 0; spoke < rim.spokes; ++spoke) {
    const float angle = 2 * kPi * fraction(spoke, rim.spokes) + 0.3f;
    addSpoke(builder, rim, angle, 1, fine);
    // An unforked spoke has zero offset, so a second branch would coincide with the first. Five
    // forked spokes make ten branches.
    if (rim.fork > 0) addSpoke(builder, rim, angle, -1, fine);
  }
  // A small disc gets by with half the sides; a wide cover needs them all for a round edge.
  addCenter(builder, rim, rim.cover > 0.25f ? sides : sides / 2, fine);
  return builder.take();
}

}  // namespace

std::vector<MeshPtr> garageWheels(Fineness fineness) {
  return *cached(fmt::format("garage wheels {}", int(fineness)), [&] {
    const Table file = Table::load("rims.toml");
    std::vector<MeshPtr> wheels;
    for (const Table& row : file.tables("garage"))
      wheels.push_back(std::make_shared<Mesh>(makeWheel(readRim(row), fineness)));
    // Callers pick rims by index, so a file with too few or too many is refused.
    file.expect(wheels.size() == kRims, "garage", fmt::format("{} rims", kRims));
    return wheels;
  });
}

MeshPtr trafficWheel(const std::string& style, Fineness fineness) {
  return cached(fmt::format("{} wheel {}", style, int(fineness)),
                [&] { return makeWheel(readRim(Table::load("rims.toml").table("traffic").table(style)), fineness); });
}

MeshPtr brakeCaliper() {
  return cached("brake caliper", [] {
    MeshBuilder builder;
    // The turn about the axle swings the box from straight above it to its place on the wheel's
    // rim side.
    coat(builder, Finish::Gloss, rgb(0xFFC21A)).at(vec3(0), {-62, 0, 0});
    return builder.roundedBox({kFace - 0.22f, 0.5f, 0}, {0.12f, 0.2f, 0.46f}, 0.055f, 2).take();
  });
}

}  // namespace cc
