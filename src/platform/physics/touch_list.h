#pragma once

#include <map>
#include <tuple>

#include "platform/physics/collider.h"

namespace cc {

// Remembers which colliders touch, and makes the enter, stay and exit calls. A call may do anything to the scene.
class TouchList {
 public:
  using Key = std::tuple<uint64_t, uint64_t, bool>;  // the colliders' serials, and whether it is a trigger's touch

  struct Touch {
    Key key;
    Collision seenBy[2];  // each names the other side's collider
  };

  // Takes all the touches of one step, sorted by key.
  void update(const std::vector<Touch>& touches);
  // The collider has vanished, and so leaves whatever it touched.
  void forget(uint64_t serial);
  void clear() { lasting_.clear(); }

 private:
  enum class Phase { Enter, Stay, Exit };

  void endWhere(const std::function<bool(const Key&)>& hasEnded);
  static void announce(const Touch& touch, Phase phase);
  static void tell(Component& listener, const Collision& collision, bool isTrigger, Phase phase);

  std::map<Key, std::pair<Ref<Collider>, Ref<Collider>>> lasting_;
};

}  // namespace cc
