#include "content/models/car_model.h"
#include "content/screens/garage/menu_garage.h"
#include "garage/camera_rotate.h"
#include "garage/car_modifier_main_menu.h"
#include "garage/car_table.h"
#include "garage/garage_camera.h"
#include "garage/garage_stand.h"
#include "platform/physics/collider.h"

namespace cc {
namespace {

constexpr float kOrbitDistance = 7.4f;
constexpr float kSideStepPerMetre = 0.09f;  // of distance: puts what is looked at right of the middle

// Angles as the orbit's: at a yaw of 180 the camera faces the nose, at 90 the left flank.
GarageCamera::Spot spot(float yaw, float pitch, float distance, vec3 subject = {0, 0.42f, 0}) {
  const quat rotation = fromEuler({pitch, yaw, 0});
  return {subject - rotation * (kForward + kRight * kSideStepPerMetre) * distance, rotation};
}

// What the orbit keeps its distance from. Its corners lie beside the car, where the camera needs the most room.
void addKeepAway(Ref<Object> stand) {
  const Ref<Object> box = stand->addChild("Keep away");
  box->setLocalEulerAngles({0, 45, 0});
  box->add<Collider>()->size = {7.8f, 12, 7.8f};
}

}  // namespace

Ref<GarageStand> addGarageStand(const MenuScene& scene) {
  const Ref<GarageStand> stand = scene.addFeature<GarageStand>();
  for (int index = 0; index < kGarageCars; ++index) {
    stand->playerCars.push_back([index] {
      const CarSpec& spec = carTable().cars[index];
      const Ref<CarModifierMainMenu> model = newObject(spec.name)->add<CarModifierMainMenu>();
      model->carIndex = index;
      model->looks = buildCarModel(model->object(), spec.body, CarDetail::Garage);
      return model->object();
    });
  }
  return stand;
}

Ref<GarageCamera> addGarageCamera(const MenuScene& scene) {
  addKeepAway(scene.carSpot);
  const Ref<CameraRotate> orbit = scene.garageCamera->add<CameraRotate>();
  orbit->targetObject = scene.carSpot->addChild("Cam Target", {0, 0.52f, 0});
  orbit->rayOutObj = scene.garageCamera;
  orbit->yMaxLimit = 10;  // low enough to see the lit wall behind the car
  orbit->averageDistance = kOrbitDistance;
  orbit->sideStep = kOrbitDistance * kSideStepPerMetre;
  scene.garageCamera->setEulerAngles({8, 200, 0});

  const Ref<GarageCamera> camera = scene.addFeature<GarageCamera>();
  camera->orbit = orbit;
  camera->fieldOfView = 30;
  camera->spots[GarageCamera::kRims] = {spot(112, 4, 6.9f, {-0.5f, 0.36f, 0.3f}),
                                        spot(246, 4, 6.9f, {0.5f, 0.36f, 0.3f}),
                                        spot(294, 4, 6.9f, {0.5f, 0.36f, -0.3f})};
  camera->spots[GarageCamera::kPaint] = {spot(130, 9, 7.6f), spot(236, 7, 7.6f), spot(312, 10, 7.6f)};
  camera->spots[GarageCamera::kDecals] = {spot(118, 24, 8.8f, {0, 0.1f, 0}), spot(242, 24, 8.8f, {0, 0.1f, 0}),
                                          spot(300, 24, 8.8f, {0, 0.1f, 0})};
  camera->spots[GarageCamera::kSuspension] = {spot(270, 1, 8.4f), spot(90, 1, 8.4f)};
  camera->spots[GarageCamera::kCamber] = {spot(196, 1, 7.4f), spot(164, 1, 7.4f), spot(344, 1, 7.4f)};
  return camera;
}

}  // namespace cc
