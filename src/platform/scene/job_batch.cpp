#include "platform/scene/job_batch.h"

#include <thread>

namespace cc {
namespace {

constexpr unsigned kMostWorkers = 6;

}  // namespace

JobBatch::JobBatch(LoadJobs jobs) : jobs_(std::move(jobs)) {
  // One core is left to the loading screen.
  const size_t cores = std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers + 1) - 1;
  while (workers_.size() < std::min(cores, jobs_.size())) {
    workers_.push_back(std::async(std::launch::async, &JobBatch::work, this));
  }
}

JobBatch::~JobBatch() {
  next_ = jobs_.size();
  workers_.clear();
}

void JobBatch::work() {
  for (size_t job = next_++; job < jobs_.size(); job = next_++) {
    try {
      jobs_[job]();
    } catch (...) {
      // The batch counts as done, so that the loader comes to finish() and hears of the failure.
      next_ = finished_ = jobs_.size();
      throw;
    }
    ++finished_;
  }
}

void JobBatch::finish() {
  for (auto& worker : std::exchange(workers_, {})) worker.get();
}

}  // namespace cc
