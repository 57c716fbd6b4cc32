#pragma once

#include <atomic>
#include <future>

#include "platform/scene/scenes.h"

namespace cc {

// Runs a scene's jobs on worker threads. Destroying it skips those not begun and waits for the rest.
class JobBatch {
 public:
  explicit JobBatch(LoadJobs jobs);
  ~JobBatch();

  bool empty() const { return jobs_.empty(); }
  float fractionDone() const { return empty() ? 1 : float(finished_) / float(jobs_.size()); }
  // Waits for all of them and throws what one of them threw.
  void finish();

 private:
  void work();

  LoadJobs jobs_;
  std::atomic<size_t> next_ = 0;
  std::atomic<size_t> finished_ = 0;
  std::vector<std::future<void>> workers_;
};

}  // namespace cc
