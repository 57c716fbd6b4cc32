#pragma once

#include "content/prefabs/race_car.h"
#include "content/prefabs/road_colliders.h"
#include "core/car/car_controller.h"
#include "core/car/car_settings.h"
#include "core/layers.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_test.h"
#include "world/road_pooling.h"

namespace cc {

// Writes a car's inputs at the moment, and with the ramps, of the on-screen buttons.
struct TestDriver : Component {
  float gas = 0, brake = 0, boost = 1;
  int steer = 0;

  void LateUpdate() override {
    const WVB_Settings& settings = WVB_Settings::Instance();
    for (const auto& [input, held] : {std::pair(&left_, steer < 0), std::pair(&right_, steer > 0)}) {
      *input = clamp01(*input + (held ? settings.UIButtonSensitivity : -settings.UIButtonGravity) * Time::deltaTime());
    }
    WVB_CarControllerV3& car = *get<WVB_CarControllerV3>();
    car.gasInput = gas;
    car.brakeInput = brake;
    car.boostInput = boost;
    car.steerInput = right_ - left_;
  }

 private:
  float left_ = 0, right_ = 0;
};

// One car on an empty road, with no run around it.
class TestTrack : public EngineTest {
 protected:
  // Leaves the car rolling at that speed with its engine running.
  void startCar(int garageIndex, float kmh = 0, vec3 place = vec3(0), CarRole role = CarRole::Player) {
    if (car.root) destroy(car.root);
    if (!road_) {
      layers::setUpCollisionMatrix();
      road_ = buildRoadColliders();
      road_->add<QJ_RoadPooling>()->setEnabled(false);
    }
    runFrames();
    instantiate([&] {
      car = buildRaceCar(garageIndex, role);
      driver = car.root->add<TestDriver>();
      return car.root;
    });
    drive(1.1f);
    car.root->setPosition(place + kUp * kCarRestHeight);
    car.rigid->velocity = kForward * kmh / 3.6f;
    WVB_CarControllerV3& controller = *car.controller;
    controller.currentGear = int(float(controller.totalGears) * kmh / controller.maxspeed);
    drive(frame);
  }

  void drive(float seconds) { runFor(seconds, frame); }

  // The seconds that it took, or `limit`.
  float driveUntil(const std::function<bool()>& done, float limit) {
    float seconds = 0;
    for (; seconds < limit && !done(); seconds += frame) drive(frame);
    return std::min(seconds, limit);
  }

  vec3 position() const { return car.root->position(); }
  float speed() const { return car.controller->speed; }

  float frame = kFrame;
  RaceCar car;
  Ref<TestDriver> driver;

 private:
  Ref<Object> road_;
};

}  // namespace cc
