/*
 * Adds the parts that sit on the hull of a body: skirts, mirror, wing, exhausts and free blocks.
 * The fittings are built for the right-hand half and rely on the caller to mirror the mesh
 * afterwards, whereas addBlocks makes both sides itself and must run after that mirroring. Helpers
 * place a shape with builder.at and reset it when done, because the placement would otherwise
 * carry over to the next part.
 */
#include "content/models/vehicle/body_fittings.h"

#include "content/models/vehicle/body_mesh.h"
#include "content/models/vehicle/body_surface.h"

namespace cc {
namespace {

const Color kCarbon = rgb(0x202228);

int cornerSteps(Fineness fineness) { return byFineness(fineness, 1, 1, 2, 3); }

// A thin ledge that follows the bottom of the hull.
void addBlade(MeshBuilder& builder, const BodyDesign& body, const std::vector<float>& stations, float reach) {
  const uint32_t first = builder.vertexCount();
  for (const float station : stations) {
    // The ledge hangs half its reach below the hull's edge, and its inner vertices lie behind that
    // edge so that no gap shows.
    const vec3 root = hullPoint(body, station, 1) - kUp * reach / 2.f;
    // Dropping y before normalizing keeps the ledge level however the hull leans there.
    const vec3 outward = glm::normalize(hullNormal(body, station, 1.5f) * vec3(1, 0, 1));
    builder.vertex(root - outward * 0.04f + kUp * 0.02f, kUp);
    builder.vertex(root + outward * reach + kUp * 0.004f, kUp + outward * 0.4f);
    builder.vertex(root + outward * reach - kUp * 0.022f, outward);
    builder.vertex(root - outward * 0.1f - kUp * 0.025f, -kUp);
  }
  // The 4 must match the vertices added for a station above.
  builder.grid(first, int(stations.size()), 4);
}

void addSkirts(MeshBuilder& builder, const BodyDesign& body, Fineness fineness) {
  // Keeps the blades out of the wheel arches. With an arch radius of 0.37 and the front axle at
  // 1.3, the splitter starts ahead of z = 1.69 and the sill ends at 0.91.
  const float clear = body.archRadius() + 0.02f;
  std::vector<float> splitter, sill;
  for (const float station : hullStations(body, fineness)) {
    const float z = hullPoint(body, station, 1).z;
    if (z > body.frontAxle + clear) splitter.push_back(station);
    if (z > body.rearAxle + clear && z < body.frontAxle - clear) sill.push_back(station);
  }
  coat(builder, Finish::Satin, kCarbon);
  addBlade(builder, body, splitter, 0.045f);
  addBlade(builder, body, sill, 0.03f);
  // Two upright fins under the tail; the mirroring makes them four.
  for (const float x : {0.11f, 0.32f})
    builder.box({x, body.sill + 0.17f, 0.17f - body.length / 2}, {0.016f, 0.09f, 0.24f});
}

void addMirror(MeshBuilder& builder, const BodyDesign& body, Fineness fineness) {
  const float z = body.cabin->frontZ - 0.66f - body.cabin->tumble * body.cabin->taper;
  const float tall = body.blackArches ? 1.6f : 1.f;
  builder.at({body.halfWidth * body.plan(0.55f), body.belt(body.along(z)) + 0.075f * tall, z}, {0, 14, 6});
  body.blackArches ? coat(builder, Finish::Gloss, kCarbon) : coat(builder, Finish::Paint);
  builder.roundedBox(vec3(0), {0.19f, 0.094f * tall, 0.1f}, 0.044f, cornerSteps(fineness));
  // The housing ends at z = -0.05 and the glass reaches -0.052, so it stands 2 mm clear and does
  // not flicker.
  coat(builder, Finish::Chrome, rgb(0x8090A8)).box({0, 0, -0.049f}, {0.128f, 0.052f * tall, 0.006f});
  coat(builder, Finish::Satin, kCarbon)
      .tube({{-0.02f, -0.02f, 0}, {-0.1f, -0.045f * tall, 0}, {-0.17f, -0.085f * tall, 0}}, 0.018f, 0.028f, 6);
  builder.at();
}

void addWing(MeshBuilder& builder, const BodyDesign& body, Fineness fineness) {
  const Wing& wing = *body.wing;
  // Wing::place holds z first and then y, hence the swap.
  const vec3 middle(0, wing.place.y, wing.place.x), tip(wing.halfSpan, -0.02f, 0.07f);
  wing.painted ? coat(builder, Finish::Paint) : coat(builder, Finish::Satin, kCarbon);
  builder.loft(byFineness(fineness, 2, 2, 5, 8), byFineness(fineness, 4, 6, 10, 16), [&](float span, float round) {
    const float along = std::cos(2 * kPi * round), across = std::sin(2 * kPi * round);
    // Squaring the span keeps the wing straight at the middle and bends it near the tip: halfway
    // out it has dropped by a quarter of the full 0.02. The section is tilted, its front edge 2 cm
    // below the middle and its rear edge 2 cm above.
    return middle + tip * vec3(span, span * span, span * span) +
           vec3(0, 0.02f * (across - along), wing.chord / 2 * along);
  });

  // The strut is sunk 4 cm into the body. With the wing at 1.1 and the belt at 0.9, the foot is at
  // 0.86 and the rise is 0.225.
  const float foot = body.belt(body.along(middle.z)) - 0.04f, rise = middle.y - foot - 0.015f;
  builder.at({wing.strutX, foot + rise / 2, middle.z + 0.05f}, {-18, 0, 0});
  builder.box(vec3(0), {wing.painted ? 0.05f : 0.024f, rise, wing.chord * 0.38f});
  builder.at(middle + tip, {9, 0, 0});
  coat(builder, Finish::Paint).roundedBox(vec3(0), {0.022f, wing.chord * 0.36f, wing.chord * 1.08f}, 0.01f, 1).at();
}

void addExhaust(MeshBuilder& builder, vec3 mouth, float radius, Fineness fineness) {
  const int sides = byFineness(fineness, 6, 6, 14, 20);
  builder.at(mouth, {-90, 0, 0});
  coat(builder, Finish::Chrome, rgb(0xA4A8B0))
      .lathe({{radius, -0.16f}, {radius, -0.01f}, {radius - 0.006f, 0}, {radius - 0.014f, -0.014f}}, sides);
  // A dark disc closes the pipe just inside its lip. For a radius of 0.052 it is 0.040 wide
  // against the lip's 0.038, so the two overlap.
  coat(builder, Finish::Rubber, rgb(0x030303)).lathe({{radius - 0.012f, -0.013f}, {0, -0.013f}}, sides).at();
}

void addBlock(MeshBuilder& builder, const Block& block, vec3 center, float side, Fineness fineness) {
  const uint32_t first = builder.vertexCount();
  coat(builder, block.finish, side > 0 ? block.color : block.twinColor);
  // A reflection across x = 0 keeps the turn about x and reverses those about y and z.
  builder.at(center * vec3(side, 1, 1), block.turn * vec3(1, side, side));
  // Far away, unmarked blocks become plain boxes. Marked ones stay round and get one more corner
  // step, since they count as bodywork.
  if (block.round > 0 && (fineness != Fineness::Far || block.marked)) {
    builder.roundedBox(vec3(0), block.size, block.round, cornerSteps(fineness) + block.marked);
  } else {
    builder.box(vec3(0), block.size);
  }
  builder.at();
  if (!block.marked) return;
  // Lets the side marks show on faces that look sideways and the rear marks on those that look
  // back. Starting at first leaves earlier vertices alone.
  builder.edit(first, [](Vertex& vertex) {
    vertex.data.x = std::abs(vertex.normal.x) > 0.6f;
    vertex.data.z = vertex.normal.z < -0.6f;
  });
}

}  // namespace

// At Fineness::Far nothing but the wing is added.
void addRightHandFittings(MeshBuilder& builder, const BodyDesign& body, Fineness fineness) {
  if (body.wing) addWing(builder, body, fineness);
  if (fineness == Fineness::Far) return;
  if (body.skirts) addSkirts(builder, body, fineness);
  if (body.cabin) addMirror(builder, body, fineness);
  for (const vec3 mouth : exhaustMouths(body)) addExhaust(builder, mouth, body.exhaustRadius, fineness);
}

void addBlocks(MeshBuilder& builder, const BodyDesign& body, Fineness fineness) {
  for (const Block& block : body.blocks) {
    for (int copy = 0; copy < block.repeat; ++copy) {
      const vec3 center = block.center + block.step * float(copy);
      addBlock(builder, block, center, 1, fineness);
      // Tested for each copy: a centre at x = 0 with a step of 0.2 and three copies gives 1 + 2 +
      // 2 = 5 boxes.
      if (center.x != 0) addBlock(builder, block, center, -1, fineness);
    }
  }
}

std::vector<vec3> exhaustMouths(const BodyDesign& body) {
  std::vector<vec3> mouths;
  // The mouth stands 6 cm behind the tail's surface. The pipe is 16 cm long, so its other end
  // stays hidden in the body.
  for (const vec2 pipe : body.exhausts) mouths.push_back(findOnEnd(body, -1, body.onEnd(-1, pipe)) - kForward * 0.06f);
  return mouths;
}

}  // namespace cc
