#pragma once

#include "platform/scene/object.h"

// What is on the road now: active objects only.
namespace cc::playtest::road {

struct Thing {
  Ref<Object> root;
  std::string name;
};

std::vector<Thing> traffic();
std::vector<Thing> racers();
// Each under the name that the car knows it by, such as "GoldCoin".
std::vector<Thing> pickUps();

}  // namespace cc::playtest::road
