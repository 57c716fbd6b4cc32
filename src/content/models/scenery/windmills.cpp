/*
 * Builds two kinds of mill, each a fixed tower in the site's solid mesh and a set of sails handed
 * over as a mover. Both turn the site to WindmillRotation::kYaw first and reset it at the end.
 */
#include "content/models/scenery/windmills.h"

#include "content/models/scenery/furniture.h"
#include "world/scenery_motion.h"

namespace cc::scenery {
namespace {

// Sails turn, so their light cannot be baked: they are painted as they look in the sun.
void mountSails(Site& site, vec3 hub, const Mesh& sail, int count) {
  MeshBuilder sails;
  // Copies are spread evenly about the origin, so the whole can turn round its hub: four sails
  // stand at 0, 90, 180 and 270 degrees.
  for (int i = 0; i < count; ++i) sails.at(vec3(0), {0, 0, 360.f * float(i) / float(count)}).append(sail);
  // inTile() has to run while the site is still placed at the mill.
  site.movers.push_back({Mover::Kind::Sails, site.inTile(hub), sails.build()});
}

}  // namespace

void windmill(Site& site, vec3 foot) {
  site.at(foot, WindmillRotation::kYaw);
  // Starts below the foot, so that no gap shows on a slope.
  site.matt(0xB06848).lathe({{4.4f, -3}, {4, 3.5f}}, 8);
  site.matt(0x5C4030).cylinder(kUp * 3.5f, 5.2f, 0.35f, 8).box({0, 1.1f, -4.1f}, {1.4f, 2.4f, 0.4f});
  site.solid.box({0, 8, -3.05f}, {0.9f, 1.3f, 0.4f});
  strut(site.solid, {0, 14, 0}, {0, 14, -4.2f}, 0.6f);
  site.matt(0xFAF4E8).lathe({{3.7f, 3.5f}, {2.4f, 13}}, 8);
  site.matt(0x984028).lathe({{0, 13}, {2.9f, 13}, {2.9f, 13}, {2.4f, 15}, {0, 16.6f}}, 8);
  MeshBuilder sail;
  sail.paint(rgb(0x6C4830)).box({0, 5, 0}, {0.3f, 10, 0.3f});
  // Five bars, from 2.4 to 9.8, the same span as the cloth below.
  for (float y = 2.4f; y < 10; y += 1.85f) sail.box({1.05f, y, 0}, {2.1f, 0.14f, 0.26f});
  sail.paint(rgb(0xFFF4DC)).box({1.1f, 6.1f, 0}, {1.9f, 7.4f, 0.08f});
  mountSails(site, {0, 14, -4.3f}, sail.take(), 4);
  site.at();
}

void windTurbine(Site& site, vec3 foot) {
  constexpr float kHeight = 30;
  site.at(foot, WindmillRotation::kYaw);
  site.matt(0xFFFFFF).lathe({{1.1f, -3}, {0.5f, kHeight}}, 7).sphere({0, kHeight, 0}, {1.1f, 1.1f, 2.8f}, 6);
  MeshBuilder blade;
  blade.paint(rgb(0xFAFAF8)).extrude({{-0.3f, 0}, {0.3f, 0}, {1.1f, 2.6f}, {0.3f, 12}, {-0.25f, 12}}, -0.1f, 0.1f);
  blade.paint(rgb(0xF05038)).extrude({{-0.25f, 12}, {0.3f, 12}, {0, 14.5f}}, -0.1f, 0.1f);
  // Blades reach 14.5 from a hub at 30, so the tips clear the foot by 15.5.
  mountSails(site, {0, kHeight, -2.5f}, blade.take(), 3);
  site.at();
}

}  // namespace cc::scenery
