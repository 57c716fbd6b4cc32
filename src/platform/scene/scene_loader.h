#pragma once

#include "platform/scene/engine.h"
#include "platform/scene/job_batch.h"

namespace cc {

// The state behind the scenes:: functions.
class SceneLoader : public System {
 public:
  std::vector<SceneDefinition> definitions;
  SceneDefinition active{.buildIndex = -1};

  std::shared_ptr<SceneLoad> begin(const SceneDefinition& scene);
  void warmUp(const SceneDefinition& scene);
  bool isLoading() const { return load_ != nullptr; }

  // Moves the load on; true when that made a new scene active.
  bool advance();

 private:
  void activate();

  SceneDefinition target_;
  int contentScene_ = -1;       // the last scene that brought content of its own
  bool bringsContent_ = false;  // the load under way
  std::shared_ptr<SceneLoad> load_;
  std::unique_ptr<JobBatch> jobs_;
  std::unique_ptr<JobBatch> earlyJobs_;
};

}  // namespace cc
