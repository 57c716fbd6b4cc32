#pragma once

#include <memory>

#include "platform/scene/event.h"

namespace cc {

// Work that a scene wants done before it is built. Jobs run on worker threads, so they touch no object: they fill the
// content cache.
using LoadJobs = std::vector<std::function<void()>>;

inline LoadJobs& operator+=(LoadJobs& jobs, const LoadJobs& more) {
  jobs.insert(jobs.end(), more.begin(), more.end());
  return jobs;
}

struct SceneDefinition {
  int buildIndex = 0;
  std::string name;
  std::function<LoadJobs()> prepare;  // optional; runs on the main thread when the load begins
  std::function<void()> build;        // makes the objects; none wakes before it returns
  // Optional, and run as `prepare` is: jobs for what the first picture shows, which keep the scene before on screen
  // until they are done, so that no frame waits for them. What they make is no content of the scene's own.
  std::function<LoadJobs()> firstPicture;
};

// A load under way.
struct SceneLoad {
  static constexpr float kReadyProgress = 0.9f;

  float progress = 0;  // stays at kReadyProgress while the activation is held back
  bool allowActivation = true;
  bool done = false;
};

namespace scenes {

inline Event<> sceneLoaded;  // after the new scene's components woke, before they start

void add(SceneDefinition scene);

// The scene replaces the active one at the start of a later frame. While a load is under way, further requests are
// answered with that load, so a button pressed twice loads once.
std::shared_ptr<SceneLoad> load(int buildIndex);
std::shared_ptr<SceneLoad> load(std::string_view name);

// Starts a scene's jobs early, so that its load finds them done.
void warmUp(int buildIndex);

bool isLoading();
int activeIndex();  // -1 before the first scene
std::string activeName();

}  // namespace scenes
}  // namespace cc
