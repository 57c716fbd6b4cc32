/*
 * Walks over the tiles of each route and checks the generated world: the land joins up, the first
 * stretch is uncovered, and no scenery reaches into the lanes.
 */
#include <gtest/gtest.h>

#include "content/models/scenery/terrain.h"

namespace cc::scenery {
namespace {

// These are functions that the tests call; a new route is tested only once it is added here.
constexpr std::array kRoutes{coastRoute, countrysideRoute, nightCityRoute, snowRoute, raceTrackRoute};

TEST(Routes, TheLandHasNoCrackBetweenTilesEvenWhereTheLapRepeats) {
  for (const auto route : kRoutes) {
    // Index 0 compares tile -1 with tile 0, which is the seam where the lap repeats.
    for (int index = 0; index < route().tileCount(); ++index) {
      const Terrain before(route(), index - 1), after(route(), index);
      for (float x = -200; x <= 200; x += 10) {
        ASSERT_NEAR(before.heightAt(x, kTileLength), after.heightAt(x, 0), 0.01)
            << route().name << " " << index << " at " << x;
      }
    }
  }
}

TEST(Routes, TheStartAndTheDragStripAreInTheOpen) {
  for (const auto route : kRoutes) {
    for (float z = -100; z < 800; z += 10) ASSERT_EQ(route().cover(z), 0) << route().name << " at " << z;
  }
}

TEST(Routes, NothingStandsOnTheRoad) {
  // The box reaches one tile back and one tile beyond the built one, so scenery that sticks out of
  // its own tile is caught too. It starts at 0.2 to ignore the ground itself, and above 5.5 things
  // may span the road.
  const Bounds lanes{{-7, 0.2f, -kTileLength}, {7, 5.5f, 2 * kTileLength}};
  for (const auto route : kRoutes) {
    for (int index = 0; index < route().tileCount(); ++index) {
      const auto [number, tile] = route().locate(index);
      const Stretch& stretch = route().stretches[number];
      const Terrain terrain(route(), index);
      Site site{route().climate,
                Dice(index),
                true,
                tile,
                stretch.tiles,
                [&](float x, float z) { return terrain.heightAt(x, z); }};
      stretch.build(site);
      const auto inTheWay = [&](const Vertex& vertex) { return lanes.contains(vertex.position); };
      for (const MeshBuilder* built : {&site.solid, &site.textured, &site.extra}) {
        EXPECT_TRUE(std::ranges::none_of(built->mesh.vertices, inTheWay)) << route().name << " " << index;
      }
    }
  }
}

}  // namespace
}  // namespace cc::scenery
