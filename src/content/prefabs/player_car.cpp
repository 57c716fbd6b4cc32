#include "content/prefabs/player_car.h"

#include "core/player_handler.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/particle_system.h"
#include "world/car_modifier.h"
#include "world/fire_particles.h"

namespace cc {
namespace {

// Over the roof, so that the car sits in the lower middle of the picture.
const vec3 kCameraPointAboveRoot{0, 0.8f, 0.4f};
constexpr float kFireWheelRadius = 1.65f;

Ref<ParticleSystem> addFlameRing(Ref<Object> wheel, std::string name) {
  const Ref<Object> ring = wheel->addChild(std::move(name));
  ring->setLocalEulerAngles({0, 180, 0});
  const auto flames = ring->add<ParticleSystem>();
  flames->worldSpace = false;
  flames->ringRadius = kFireWheelRadius;
  ring->add<FireParticles>();
  return flames;
}

Ref<Object> addFireWheel(Ref<Object> car) {
  const Ref<Object> wheel = car->addChild("FireWheel", {0, 0.25f, 1.6f});
  wheel->setActive(false);

  // Flames that cover what is behind them keep their colour against a bright sky.
  ParticleSystem& flames = *addFlameRing(wheel, "Flames");
  flames.blend = Blend::Alpha;
  flames.rate = 520;
  flames.spreadDegrees = 8;
  flames.lifetime = {0.22f, 0.36f};
  flames.startSpeed = {3, 8};
  flames.startSize = {0.5f, 0.8f};
  flames.startColors = {rgb(0xFF8A10, 0.8f), rgb(0xFF5A0A, 0.8f), rgb(0xFFB020, 0.8f)};
  flames.endTint = {1, 0.25f, 0.1f, 0};
  flames.endScale = 0.5f;

  ParticleSystem& core = *addFlameRing(wheel, "Core");
  core.rate = 600;
  core.spreadDegrees = 4;
  core.lifetime = {0.12f, 0.25f};
  core.startSpeed = {2, 7};
  core.startSize = {0.22f, 0.42f};
  core.startColors = {rgb(0xFFD860), rgb(0xFF9A28)};

  const auto glow = wheel->add<Light>();
  glow->color = rgb(0xFF7A1A);
  glow->intensity = 2;
  return wheel;
}

}  // namespace

Ref<Object> buildPlayerCar(int garageIndex, CarRole role) {
  const RaceCar car = buildRaceCar(garageIndex, role);
  if (role == CarRole::Player) car.cameraPoint->parent()->setLocalPosition(kCameraPointAboveRoot);

  const auto bonnet = car.bonnetSpot->add<Camera>();
  bonnet->fieldOfView = 62;
  bonnet->nearClipPlane = 0.1f;

  QJ_PlayerHandler& player = *car.root->add<QJ_PlayerHandler>();
  player.bodyCollider = car.bodyCollider;
  player.collisionParticleL = car.sparksLeft;
  player.collisionParticleR = car.sparksRight;
  player.smokeParticle = car.body->smokeParticle;
  player.CutSceneCar = car.body->cutSceneCar;
  player.hoodCamera = car.bonnetSpot;
  player.FireBoostParticles = addFireWheel(car.root);
  return car.root;
}

}  // namespace cc
