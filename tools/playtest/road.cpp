/*
 * Finds what is on the road by walking the active root objects anew on each call and keeping those
 * with a telling component or tag.
 */
#include "playtest/road.h"

#include "core/tags.h"
#include "world/pick_up.h"
#include "world/traffic_car.h"

namespace cc::playtest::road {
namespace {

std::vector<Thing> rootsWhere(bool (*belongs)(const Object&)) {
  std::vector<Thing> things;
  for (const Ref<Object>& root : activeRoots()) {
    if (belongs(*root)) things.push_back({root, root->name});
  }
  return things;
}

}  // namespace

std::vector<Thing> traffic() {
  return rootsWhere([](const Object& root) { return bool(root.get<QJ_TrafficCar>()); });
}

std::vector<Thing> racers() {
  return rootsWhere([](const Object& root) { return root.tag() == tags::kEnemy; });
}

std::vector<Thing> pickUps() {
  auto things = rootsWhere([](const Object& root) { return bool(root.get<PickUpHandler>()); });
  // A pick-up goes by its first child's name instead of its root's, so the root must have a child.
  for (Thing& thing : things) thing.name = thing.root->child(0)->name;
  return things;
}

}  // namespace cc::playtest::road
