/*
 * Lays a tile of track on the left of the road and builds the train as a mesh of its own. Both
 * place the line by kRailTop or relative to the train's nose, and stack simple shapes whose
 * slightly different sizes keep one surface proud of the next. Colours carry over: a shape added
 * straight to site.solid takes the last matt() colour.
 */
#include "content/models/scenery/railway.h"

#include "content/models/scenery/furniture.h"

namespace cc::scenery {
namespace {

constexpr float kCoachLength = 14;
constexpr int kCoaches = 5;

void runningGear(Site& site) {
  // At 14.8 long against a spacing of 14.7, the frames of neighbouring vehicles overlap by 0.1 and
  // so look coupled.
  site.matt(0x282C38).box({0, 0.75f, 0}, {2.3f, 0.5f, kCoachLength + 0.8f});
  for (const float z : {-5.4f, -4.f, 4.f, 5.4f}) site.matt(0x485060).sphere({0, 0.5f, z}, {1.35f, 0.5f, 0.5f}, 6);
}

void coach(Site& site) {
  runningGear(site);
  site.matt(0xFFF4DC).roundedBox({0, 2.5f, 0}, {2.8f, 3, kCoachLength}, 0.5f, 1);
  site.matt(0xD83028).box({0, 1.55f, 0}, {2.86f, 1.1f, kCoachLength - 0.2f});
  site.matt(0x788498).box({0, 4, 0}, {1.9f, 0.2f, kCoachLength - 1});
  for (float z = -5.4f; z < 5.5f; z += 1.8f) site.matt(0x284868).box({0, 2.8f, z}, {2.88f, 0.9f, 1.3f});
  // Keeps the windows' dark colour and pokes 0.05 out of each end as the gangway.
  site.solid.box({0, 2.7f, 0}, {1, 1.4f, kCoachLength + 0.1f});
}

void engine(Site& site) {
  runningGear(site);
  site.matt(0xD83028).roundedBox({0, 2.1f, 1}, {2.6f, 2.3f, kCoachLength - 2}, 0.7f);
  site.solid.roundedBox({0, 2.7f, -4.2f}, {2.9f, 3.4f, 5}, 0.4f, 1);
  site.matt(0xFFC629).box({0, 1.7f, 0}, {2.96f, 0.3f, kCoachLength - 0.4f});
  site.matt(0x284868).box({0, 3.5f, -4.2f}, {2.98f, 0.9f, 3}).box({0, 3.7f, -4.2f}, {2, 0.6f, 5.1f});
  site.matt(0x282C38).cylinder({0, 3.2f, 3.5f}, 0.4f, 0.9f, 8);
  site.shining(rgb(0xFFF4C0)).sphere({0, 2.5f, 7}, vec3(0.3f), 6);
}

}  // namespace

void railway(Site& site) {
  // sweep() wants a distance from the centre line, so the negative x is turned round and side -1
  // puts it back on the left.
  const float middle = -kRailTop.x, top = kRailTop.y;
  sweep(site.matt(0xA09484), -1,
        {{middle - 2.6f, -0.6f}, {middle - 1.5f, top - 0.2f}, {middle + 1.5f, top - 0.2f}, {middle + 2.6f, -0.6f}});
  for (const float rail : {middle - 0.8f, middle + 0.8f}) {
    sweep(site.matt(0x585460), -1, {{rail, top - 0.2f}, {rail, top}, {rail + 0.14f, top}});
  }
  for (float z = 8; z < kTileLength; z += 16) {
    // The pier reaches from -8.7 to -0.3, so its top is hidden in the ballast, whose foot is at
    // -0.6.
    if (site.heightAt(kRailTop.x, z) < -1) site.matt(0xB0A490).box({kRailTop.x, -4.5f, z}, {4, 8.4f, 2.4f});
  }
  site.denser([&] {
    for (float z = 0; z < kTileLength; z += 1.5f) {
      // Lies 0.05 above the ballast, so the two surfaces do not fight for the same depth.
      sweep(site.matt(0x604830), -1, {{middle - 1.3f, top - 0.15f}, {middle + 1.3f, top - 0.15f}}, z, z + 0.5f);
    }
  });
}

Mesh buildTrain(const Climate& climate) {
  Site site{climate, Dice(1)};
  for (int i = 0; i <= kCoaches; ++i) {
    // The engine's centre goes to -7.35, which brings its front to about 0; each coach follows
    // 14.7 further back.
    site.at({0, 0, -(float(i) + 0.5f) * (kCoachLength + 0.7f)});
    i == 0 ? engine(site) : coach(site);
  }
  // Light has to be baked in before take() hands the mesh over.
  bakeLight(site.solid, climate);
  return site.solid.take();
}

}  // namespace cc::scenery
