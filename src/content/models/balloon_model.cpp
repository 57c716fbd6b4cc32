/*
 * Builds two kinds of balloon from one pear-shaped profile. Party balloons are lathed from it
 * whole and become an object with a cached mesh. Hot-air balloons are pieced together from striped
 * segments of the same profile, scaled up, and come back as a single mesh whose lighting depends
 * on the climate.
 */
#include "content/models/balloon_model.h"

#include "content/models/scenery/furniture.h"
#include "platform/base/content_cache.h"
#include "platform/render/mesh_renderer.h"

namespace cc {
namespace {

// A pear one unit tall, from its neck up.
const std::vector<vec2> kEnvelope{{0.07f, 0},    {0.22f, 0.2f},  {0.37f, 0.43f}, {0.42f, 0.62f},
                                  {0.37f, 0.8f}, {0.22f, 0.95f}, {0, 1}};

Mesh partyBalloons() {
  constexpr std::array kColors{0xFF3355, 0xFFC629, 0x22D8FF, 0x8AD818, 0xFF3CB4, 0xFF7A1A};
  constexpr vec4 kLatex{0, 0.7f, 0, 0.2f};
  MeshBuilder builder;
  for (size_t i = 0; i < kColors.size(); ++i) {
    // The first balloon stands upright on a longer string. The other five lean out by 20 degrees,
    // at turns of 72, 144, 216, 288 and 360, which spaces them evenly round it.
    const float stringLength = i == 0 ? 2.1f : 1.6f;
    builder.at(vec3(0), {i == 0 ? 0 : 20, 72.f * float(i), 0});
    builder.paint(Color(1), kLatex).tube({vec3(0), kUp * stringLength}, 0.008f, 0.008f, 3);
    builder.paint(rgb(kColors[i])).lathe(kEnvelope, 10, kUp * stringLength);
  }
  return builder.take();
}

void hotAirBalloon(scenery::Site& site, vec3 basket, Color first, Color second) {
  constexpr int kGores = 14;
  constexpr float kHeight = 15, kRopes = 2.4f;
  for (int gore = 0; gore < kGores; ++gore) {
    site.at(basket, 360.f * float(gore) / kGores);
    const uint32_t start = site.solid.paint(gore % 2 ? first : second, {0, 0, 0.5f, 0}).vertexCount();
    for (const vec2 point : kEnvelope) {
      // Each gore has both its edges as vertices of its own, 7 points by 2 edges, since neighbours
      // differ in colour and can't share them.
      for (const float edge : {0.f, 360.f / kGores}) {
        const quat turn = angleAxis(edge, kUp);
        // The normal points away from a spot inside the pear at about 0.55 of its height, so it
        // tilts down near the neck and up near the crown.
        site.solid.vertex(turn * vec3(point * kHeight, 0) + kUp * kRopes,
                          turn * vec3(point.x + 0.1f, point.y - 0.55f, 0));
      }
    }
    site.solid.grid(start, int(kEnvelope.size()), 2);
    // Gores 0, 4, 8 and 12 get a rope. It ends 1.05 out, which is the neck's 0.07 times 15, so a
    // change of kHeight must move it too.
    if (gore % 4 == 0) scenery::strut(site.matt(0x584030), {0.6f, 0, 0}, {1.05f, kRopes, 0}, 0.1f);
  }
  site.matt(0x986838).box(vec3(0), {1.5f, 1.2f, 1.5f});
}

}  // namespace

Ref<Object> buildBalloonModel() {
  const Ref<Object> root = newObject("Balloons");
  addMesh(root, "Bunch", cached("party balloons", partyBalloons), std::make_shared<Material>(Material{"shiny"}));
  return root;
}

MeshPtr buildHotAirBalloons(const scenery::Climate& climate) {
  scenery::Site site{climate, scenery::Dice(1)};
  hotAirBalloon(site, {-26, 24, -90}, rgb(0xFF3838), rgb(0xFFF4DC));
  hotAirBalloon(site, {44, 36, -10}, rgb(0xFFC629), rgb(0x2878E8));
  hotAirBalloon(site, {-52, 42, 90}, rgb(0x28C8A8), rgb(0xFF7A1A));
  // Light is baked into the vertices, so all the balloons must be in the builder by now.
  scenery::bakeLight(site.solid, climate);
  return site.solid.build();
}

}  // namespace cc
