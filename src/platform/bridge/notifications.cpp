/*
 * Queues callbacks and runs them in order when the engine begins a frame.
 */
#include "platform/bridge/notifications.h"

#include "platform/scene/engine.h"

namespace cc {
namespace {

struct ServiceNotifications : System {
  std::vector<std::function<void()>> waiting;

  void beginFrame(float) override {
    // The list is swapped out first, so a callback may queue another, which then waits for the
    // following frame.
    for (const auto& notification : std::exchange(waiting, {})) guarded(*this, notification);
  }
};

}  // namespace

void notifyNextFrame(std::function<void()> notification) {
  engine().system<ServiceNotifications>().waiting.push_back(std::move(notification));
}

}  // namespace cc
