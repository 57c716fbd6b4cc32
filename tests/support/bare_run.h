#pragma once

#include "content/scenes/run_scene.h"
#include "core/player_handler.h"
#include "support/engine_test.h"

namespace cc {

// The real car, camera and interface on an empty road. Prepare the save, then call load() or start().
class BareRun : public EngineTest {
 protected:
  RunScene scene;

  void load(GameMode mode = GameMode::Endless);
  // Loads, and runs until the player has control.
  void start(GameMode mode = GameMode::Endless);

  QJ_PlayerHandler& player() const { return *QJ_PlayerHandler::instance; }
  WVB_CarControllerV3& car() const { return *player().carController; }

  // Holds the car at that speed for so long.
  void drive(float kmh, float seconds);
  // A standing box of a car's size on the traffic's layer, at that offset from the player.
  Ref<Collider> placeObstacle(float dx, float dz);
  // Tells the player of a contact; the normal points at the player.
  void touch(Ref<Collider> other, vec3 normal, float kmh);
  // Tells the player that it met a new pick-up of that name, which is returned.
  Ref<Object> pick(const char* name);
  // Takes the last life, and runs the frame that announces the crash.
  void crash();

  // How often an analytics event has been sent.
  int sent(std::string_view eventName);

 private:
  std::vector<std::string> events_;
};

}  // namespace cc
