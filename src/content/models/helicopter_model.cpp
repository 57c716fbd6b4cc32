/*
 * Builds the helicopter and its jammer missile from meshes made in code. The fuselage starts as a
 * right half laid over one skin function, is mirrored, and then gets the parts that lie on the
 * centre line or differ from side to side. One rotor mesh of unit size serves both rotors, which
 * are scaled, tilted and set turning by a component on each. The build functions and the load jobs
 * go through the same cached mesh getters, while the scene objects and rotor materials are made
 * anew for each helicopter.
 */
#include "content/models/helicopter_model.h"

#include "content/models/vehicle/vehicle.h"
#include "platform/base/content_cache.h"
#include "platform/render/mesh_renderer.h"

namespace cc {
namespace {

constexpr float kTailZ = -6.2f;
constexpr float kNoseZ = 2.3f;
constexpr float kRotorRadius = 4.4f;
const vec3 kMastTop{0, 1.72f, -0.2f};
const vec3 kTailHub{0.22f, 0.85f, -6.05f};
const vec3 kSearchlight{0, -1.02f, 1.3f};
const vec3 kLauncher{1.3f, -0.45f, 0.5f};
const Color kNavy = rgb(0x163C9A);
const Color kWhite = rgb(0xEEF0F4);
const Color kSteel = rgb(0x2A2D36);

// Turns in real time, like the helicopter's flight.
class Rotor : public Component {
 public:
  vec3 degreesPerSecond{0};

  void Update() override { object()->rotate(degreesPerSecond * Time::unscaledDeltaTime()); }
};

// `round` runs from 0 on top to 1 underneath, down the right-hand side.
vec3 fuselagePoint(float z, float round, float swell) {
  // Static, because loft asks for five points per vertex and the profiles would otherwise be
  // rebuilt for each of them.
  static const Profile halfWidth{
      {{kTailZ, 0.07f}, {-2.9f, 0.24f}, {-1.5f, 0.72f}, {0, 0.95f}, {1.1f, 0.86f}, {kNoseZ, 0.45f}}};
  static const Profile top{
      {{kTailZ, 0.62f}, {-2.9f, 0.68f}, {-1.2f, 0.92f}, {0.5f, 0.92f}, {1.5f, 0.5f}, {kNoseZ, 0.05f}}};
  static const Profile bottom{{{kTailZ, 0.42f}, {-2.9f, 0.12f}, {-1.4f, -0.72f}, {0.6f, -0.9f}, {kNoseZ, -0.72f}}};
  // Over the last 0.6 before the nose the section shrinks along a quarter circle: the factor is
  // about 1 at z = 1.7, 0.87 at z = 2 and 0.01 at the tip. The extra 0.0001 keeps the value under
  // the root above zero there.
  const float intoNose = clamp01((z - kNoseZ + 0.6f) / 0.6f), closing = std::sqrt(1.0001f - intoNose * intoNose);
  // The swell is added after the closing factor, so a raised piece such as the windscreen keeps
  // its distance from the skin where the nose narrows.
  const vec2 radii = vec2(halfWidth(z), (top(z) - bottom(z)) / 2) * closing + swell;
  const vec2 circle(std::sin(round * kPi), std::cos(round * kPi));
  // Makes the section a little boxy. Nothing is added at round 0, 0.5 and 1; at 0.25 both squares
  // are one half, so the radius grows by 10 percent.
  const float squareness = 1 + 0.4f * circle.x * circle.x * circle.y * circle.y;
  return {circle * radii * squareness + vec2(0, (top(z) + bottom(z)) / 2), z};
}

// A piece of the skin; windows and stripes are pieces that stand a little proud of it.
void addSkin(MeshBuilder& builder, vec2 zSpan, vec2 roundSpan, float swell) {
  // Detail follows size: the 7.9 long body span gets 3 + 31 = 34 rows, the 0.1 long nose tip gets
  // 3.
  const int rows = 3 + int((zSpan.y - zSpan.x) * 4), columns = 2 + int((roundSpan.y - roundSpan.x) * 12);
  builder.loft(rows, columns, [=](float along, float round) {
    return fuselagePoint(glm::mix(zSpan.x, zSpan.y, along), glm::mix(roundSpan.x, roundSpan.y, round), swell);
  });
}

// Holds only parts on the +x side, since mirrorX copies whatever has been added by then.
void addRightHalf(MeshBuilder& builder) {
  // The cuts at 1.7 and 2.2 give the closing nose rows of its own. In a single span the rows would
  // lie about 0.23 apart, too coarse for that curve.
  for (const vec2 span : {vec2(kTailZ, 1.7f), vec2(1.7f, 2.2f), vec2(2.2f, kNoseZ)}) {
    addSkin(coat(builder, Finish::Gloss, kWhite), span, {0, 0.56f}, 0);
    addSkin(coat(builder, Finish::Gloss, rgb(0xFFC629)), span, {0.56f, 0.6f}, 0);
    addSkin(coat(builder, Finish::Paint), span, {0.6f, 1}, 0);
  }
  // No coat is set here: the band keeps the Paint finish that the loop set last.
  addSkin(builder, {-5, -2.6f}, {0, 0.56f}, 0.012f);
  coat(builder, Finish::Chrome, rgb(0x1C3454));
  // Starting at 0.015 instead of 0 leaves a thin strip of skin between the two mirrored panes.
  addSkin(builder, {0.85f, 1.95f}, {0.015f, 0.47f}, 0.02f);
  addSkin(builder, {0, 0.75f}, {0.24f, 0.5f}, 0.02f);
  addSkin(builder, {-0.9f, -0.12f}, {0.24f, 0.5f}, 0.02f);

  coat(builder, Finish::Satin, kSteel);
  builder.tube({{0.95f, -1.35f, -1.5f}, {0.95f, -1.35f, 1.4f}, {0.95f, -1.3f, 1.7f}, {0.95f, -1.12f, 1.95f}}, 0.055f,
               0.055f, 6);
  for (const float z : {-0.9f, 0.9f})
    builder.tube({{0.4f, -0.7f, z}, {0.85f, -0.95f, z}, {0.95f, -1.35f, z}}, 0.05f, 0.045f);
  builder.tube({{0.3f, 1.05f, -1.5f}, {0.38f, 1.12f, -2.1f}}, 0.13f, 0.15f, 8);
  builder.box(kLauncher + vec3(-0.3f, 0.1f, -0.6f), {0.6f, 0.07f, 0.4f});
  // Turning -90 degrees about x points the cylinder's y axis along -z, so the tube runs back from
  // kLauncher, from z = 0.5 to -0.7. The last at() clears the placement for the parts that follow.
  builder.at(kLauncher, {-90, 0, 0}).cylinder(vec3(0), 0.17f, 1.2f).at();
  // Centred at 0.5 and 1 wide, it begins at x = 0, so the two halves meet in one piece.
  coat(builder, Finish::Paint).roundedBox({0.5f, 0.5f, -4.7f}, {1, 0.06f, 0.45f}, 0.025f, 1);
  coat(builder, Finish::Gloss, kWhite).roundedBox({1, 0.56f, -4.75f}, {0.05f, 0.5f, 0.5f}, 0.02f, 1);
}

Mesh makeFuselage() {
  MeshBuilder builder;
  addRightHalf(builder);
  // Parts added from here on exist once. Centre parts added earlier would be doubled in place, and
  // the side beacons would get the same colour.
  builder.mirrorX();
  coat(builder, Finish::Paint).roundedBox({0, 1, -0.6f}, {0.95f, 0.6f, 2.3f}, 0.27f, 3);
  // The outline is drawn with x as the length and y as the height. This turn carries its x to the
  // model's z, and the extrusion's depth becomes the fin's thickness.
  builder.at(vec3(0), {0, -90, 0});
  builder.extrude({{-5.4f, 0.55f}, {-6.2f, 1.75f}, {-6.6f, 1.75f}, {-6.25f, 0.5f}, {-6.45f, -0.2f}, {-6.15f, -0.2f}},
                  -0.05f, 0.05f);
  coat(builder.at(), Finish::Satin, kSteel)
      .cylinder(kMastTop - kUp * 0.5f, 0.09f, 0.5f)
      .sphere(kSearchlight + kUp * 0.05f, vec3(0.22f));
  coat(builder, Finish::Glow, rgb(0xF4FBFF)).sphere(kSearchlight - kUp * 0.04f, vec3(0.17f));
  coat(builder, Finish::Beacon, rgb(0xFF2020))
      .sphere({0.9f, -0.3f, 0.9f}, vec3(0.13f))
      .sphere({0.02f, 1.82f, -6.4f}, vec3(0.11f));
  coat(builder, Finish::Beacon, rgb(0x2878FF)).sphere({-0.9f, -0.3f, 0.9f}, vec3(0.13f));
  return builder.take();
}

// Blades of unit length about the y axis, each trailing a fading blur.
Mesh makeRotor() {
  constexpr int kBlades = 4, kBlurSteps = 6;
  MeshBuilder builder;
  for (int blade = 0; blade < kBlades; ++blade) {
    builder.at(vec3(0), {0, 360 * fraction(blade, kBlades), 0});
    builder.paint(kSteel).box({0, 0, 0.46f}, {0.06f, 0.012f, 0.92f});
    builder.paint(rgb(0xFFC629)).box({0, 0, 0.96f}, {0.06f, 0.012f, 0.08f});
    const uint32_t first = builder.vertexCount();
    for (int step = 0; step <= kBlurSteps; ++step) {
      // The blur fills the quarter turn behind a blade, from 0 to -90 degrees, where the next
      // blade's edge begins. Behind means a negative angle because the rotor turns by positive
      // ones.
      const float behind = fraction(step, kBlurSteps), angle = -behind * 2 * kPi / kBlades;
      builder.paint(withAlpha(kSteel, glm::mix(0.4f, 0.06f, behind)));
      for (const float radius : {0.06f, 1.f}) builder.vertex(vec3(std::sin(angle), 0, std::cos(angle)) * radius, kUp);
    }
    // Each step added an inner and an outer vertex, hence 7 rows of 2.
    builder.grid(first, kBlurSteps + 1, 2);
  }
  return builder.at().paint(kSteel).sphere(vec3(0), {0.07f, 0.03f, 0.07f}, 8).take();
}

Mesh makeJammer() {
  MeshBuilder builder;
  // Shapes are built along y; this turn points +y at +z, so larger profile heights lie nearer the
  // nose.
  builder.at(vec3(0), {90, 0, 0});
  coat(builder, Finish::Gloss, kWhite).lathe({{0.11f, -0.8f}, {0.16f, -0.65f}, {0.16f, 0.3f}}, 14);
  coat(builder, Finish::Gloss, rgb(0xFF3355)).lathe({{0.16f, 0.3f}, {0.14f, 0.5f}, {0.08f, 0.7f}, {0, 0.8f}}, 14);
  coat(builder, Finish::Glow, rgb(0x22D8FF));
  for (const float y : {-0.15f, 0.02f, 0.19f}) builder.cylinder(kUp * y, 0.172f, 0.06f, 14);
  coat(builder, Finish::Glow, rgb(0xFFC060)).lathe({{0, -1.3f}, {0.12f, -0.92f}, {0.1f, -0.8f}}, 8);
  coat(builder, Finish::Gloss, rgb(0xFF3355));
  for (int fin = 0; fin < 4; ++fin) {
    // The right-hand turn applies first and lays the fin along the missile, then the roll spreads
    // the four to 45, 135, 225 and 315 degrees.
    builder.at(placed(vec3(0), {0, 0, 45 + 90 * fin}) * placed(vec3(0), {90, 0, 0}));
    builder.extrude({{0.14f, -0.25f}, {0.44f, -0.62f}, {0.44f, -0.85f}, {0.12f, -0.7f}}, -0.012f, 0.012f);
  }
  return builder.take();
}

MeshPtr fuselageMesh() { return cached("helicopter", makeFuselage); }
MeshPtr rotorMesh() { return cached("rotor", makeRotor); }
MeshPtr jammerMesh() { return cached("jammer", makeJammer); }

void addRotor(Ref<Object> root, vec3 hub, float tilt, float radius, float turnsPerSecond) {
  // The blur is a flat sheet with fading alpha, so it needs blending, and without culling it shows
  // from above and below.
  const auto material =
      std::make_shared<Material>(Material{"unlit", Blend::Alpha, Cull::None, renderQueue::kTransparent});
  const Ref<Object> rotor = addMesh(root, "Rotor", rotorMesh(), material)->object();
  rotor->setLocalPosition(hub);
  rotor->setLocalEulerAngles({0, 0, tilt});
  // The blades are one unit long, so the scale is the rotor's radius.
  rotor->setLocalScale(vec3(radius));
  rotor->add<Rotor>()->degreesPerSecond = kUp * 360.f * turnsPerSecond;
}

}  // namespace

HelicopterModel buildHelicopterModel(Ref<Object> parent) {
  const Ref<Object> root = newObject("Helicopter", parent);
  addMesh(root, "Fuselage", fuselageMesh(), makePartsMaterial(kNavy))->castsShadow = true;
  // Slow enough that the blades do not seem to stand still or run backward at 27 frames a second.
  addRotor(root, kMastTop, 0, kRotorRadius, 2.3f);
  // 2.9 turns a second is about 39 degrees a frame at 27 frames a second, still under 45, half the
  // gap between blades.
  addRotor(root, kTailHub, 90, 0.8f, 2.9f);
  addFlare(root, kSearchlight - kUp * 0.2f, rgb(0xDCEBFF), vec2(1.4f));
  // Both points are in the model's own space and have to go through root's transform to become
  // world positions.
  return {root, kSearchlight, kLauncher};
}

Ref<Object> buildJammerModel(Ref<Object> parent) {
  const Ref<Object> root = addMesh(parent, "Missile", jammerMesh(), makePartsMaterial())->object();
  addFlare(root, kForward * -1.05f, rgb(0xFF9632), vec2(1.8f));
  return root;
}

LoadJobs helicopterModelJobs() { return {fuselageMesh, rotorMesh, jammerMesh}; }

}  // namespace cc
