#pragma once

#include "content/models/race_gantries.h"
#include "content/scenes/run_scene.h"
#include "modes/drag_race.h"
#include "modes/finish_line.h"

namespace cc {

// A drag race while its scene is being built.
struct DragScene {
  static constexpr float kPlayerX = 1.9f;
  static constexpr float kOpponentX = -1.9f;

  RunScene& run;
  Ref<DragRace> race;
  Ref<FinishLine> finish;
  StartLights lights;
  Ref<Object> hud;  // fills the window; goes at the finish
};

// Calls `each` late in every frame, with the seconds since it was last enabled.
class Staging : public Component {
 public:
  explicit Staging(std::function<void(float seconds)> each) : each_(std::move(each)) {}

  int order() const override { return kLate; }

 private:
  void OnEnable() override { seconds_ = 0; }
  void LateUpdate() override { each_(std::exchange(seconds_, seconds_ + Time::deltaTime())); }

  std::function<void(float)> each_;
  float seconds_ = 0;
};

// A trigger across the whole road.
void addGate(Ref<Object> object);

void addDragCameras(DragScene& scene);
void addDragTachometer(DragScene& scene);
void addDragControls(DragScene& scene);
void addDragProgress(DragScene& scene);
void addDragStartScreens(DragScene& scene);
void addDragFinishScreen(DragScene& scene);

}  // namespace cc
