/*
 * Brings up a bare run for tests and stands in for the events of the road. Loading saves the mode,
 * registers the scenes if none is active and steps frames until the scene is ready; start also
 * waits for the run to begin. After that, tests drive at a fixed speed, or call the player's
 * collision and trigger handlers directly, without waiting for physics to produce a contact.
 */
#include "support/bare_run.h"

#include "core/car/car_controller.h"
#include "core/layers.h"
#include "core/saved_keys.h"
#include "core/scene_index.h"
#include "platform/analytics/analytics_log.h"
#include "platform/physics/physics.h"
#include "services/ads_manager.h"

namespace cc {

void BareRun::load(GameMode mode) {
  saved::GameMode.set(int(mode));
  if (scenes::activeIndex() < 0) {
    newObject("Ads")->add<AdsManager>();
    scenes::add({.buildIndex = sceneIndex::kDay, .build = [this] { scene = buildBareRun(sceneIndex::kDay); }});
    scenes::add({.buildIndex = sceneIndex::kLoading, .name = sceneIndex::kLoadingName, .build = [] {}});
  }
  const auto loading = scenes::load(sceneIndex::kDay);
  while (!loading->done) runFrames();
}

void BareRun::start(GameMode mode) {
  load(mode);
  while (!player().gameStarted()) runFrames();
}

void BareRun::drive(float kmh, float seconds) {
  for (float left = seconds; left > 0; left -= kFrame) {
    // The velocity is set again before every frame, so nothing in the frame can wear it down; 90
    // km/h becomes 25 m/s.
    player().rigid->velocity = kForward * (kmh / 3.6f);
    runFrames();
  }
}

Ref<Collider> BareRun::placeObstacle(float dx, float dz) {
  const Ref<Object> obstacle = newObject("Obstacle");
  obstacle->layer = layers::kTraffic;
  obstacle->setPosition(player().object()->position() + vec3(dx, 0.2f, dz));
  const Ref<Collider> box = obstacle->add<Collider>();
  box->size = {1.8f, 1.4f, 4.4f};
  return box;
}

void BareRun::touch(Ref<Collider> other, vec3 normal, float kmh) {
  player().speed = kmh;
  static_cast<Component&>(player()).OnCollisionEnter({.collider = other, .contacts = {{.normal = normal}}});
}

Ref<Object> BareRun::pick(const char* name) {
  const Ref<Object> pickUp = newObject("PickUp");
  pickUp->setPosition({0, 50, 0});
  // The named child carries the collider, and the caller gets the parent.
  static_cast<Component&>(player()).OnTriggerEnter(pickUp->addChild(name)->add<Collider>());
  return pickUp;
}

void BareRun::crash() {
  saved::FirstTimrPickUp.set(1);
  player().livesCount = 1;
  // The obstacle stands 50 units behind the car, so the only hit is the simulated one, head-on at
  // 150 km/h.
  touch(placeObstacle(0, -50), -kForward, 150);
  runFrames();
}

int BareRun::sent(std::string_view eventName) {
  // Reading drains the log, so names are kept in events_; asking for one event does not lose the
  // others, and counts add up over calls.
  for (const auto& entry : engine().system<AnalyticsLog>().takeRecent()) events_.push_back(entry.name);
  return int(std::ranges::count(events_, eventName));
}

}  // namespace cc
