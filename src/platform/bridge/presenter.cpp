/*
 * Defers a notice through notifyNextFrame() and looks up its handler only then, so one set in the
 * meantime still receives it.
 */
#include "platform/bridge/presenter.h"

#include "platform/bridge/notifications.h"

namespace cc {

void showNotice(std::string text) {
  notifyNextFrame([text = std::move(text)] {
    if (const auto& notice = engine().system<Presenter>().notice) notice(text);
  });
}

}  // namespace cc
