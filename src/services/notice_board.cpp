/*
 * Queues notices and shows the next when the last one's time is up and the splash is not active.
 */
#include "services/notice_board.h"

#include "core/scene_index.h"
#include "platform/scene/scenes.h"

namespace cc {
namespace {

constexpr float kLettersReadPerSecond = 12;

}  // namespace

void NoticeBoard::post(const std::string& text) {
  // Only a repeat of the newest waiting notice is dropped.
  if (waiting_.empty() || waiting_.back() != text) waiting_.push_back(text);
}

void NoticeBoard::Update() {
  if (waiting_.empty() || Time::unscaledTime() < busyUntil_ || scenes::activeIndex() == sceneIndex::kSplash) return;
  // A text of 36 bytes stays for 3 seconds.
  const float seconds = float(waiting_.front().size()) / kLettersReadPerSecond;
  busyUntil_ = Time::unscaledTime() + seconds;
  show(waiting_.front(), seconds);
  waiting_.pop_front();
}

}  // namespace cc
