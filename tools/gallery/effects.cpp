/*
 * Pictures particle and screen effects on a car in motion. Each entry gives a name and a function;
 * when it runs, a new road, car and camera are built, the effect is attached, and the car is
 * driven briefly so that flames, smoke and trails have time to form. The length of the drive
 * decides how far each effect has developed.
 */
#include "content/models/effects.h"

#include "content/models/car_model.h"
#include "content/models/mesh_builder.h"
#include "gallery.h"
#include "platform/render/mesh_renderer.h"

namespace cc {
namespace {

constexpr float kSpeed = 55;

// A car on a strip of road, seen as the chase camera sees it.
struct Chase {
  // Must stay ahead of the camera, whose initialiser reads it: members are initialised in the
  // order of their declaration.
  gallery::Studio& studio;
  Ref<Object> car = newObject("Car");
  Ref<Object> camera = studio.camera()->object();
  CarLooks looks;

  explicit Chase(gallery::Studio& on) : studio(on) {
    const auto lit = std::make_shared<Material>(Material{"lit"});
    MeshBuilder builder;
    builder.paint(rgb(0x4A5062)).box({0, -0.5f, 200}, {14.4f, 1, 500});
    // The grass lies 0.1 below the road's surface, which is at height 0, so the two do not flicker
    // where they overlap.
    builder.paint(rgb(0x58A83C)).box({0, -0.6f, 200}, {400, 1, 500});
    addMesh({}, "Road", builder.build(), lit);
    looks = buildCarModel(car, "coupe", CarDetail::Race);
    // The car's origin rides 0.6 above the road and the model is lowered by as much, which puts
    // its base back at height 0. Effects attached to the car must allow for this.
    looks.root->setLocalPosition({0, -0.6f, 0});
    setPaint(looks, rgb(0xE0140F));
    car->setPosition({0, 0.6f, 0});
    studio.camera()->background = rgb(0x66B8F4);
    studio.look({0, 2.2f, -6.9f}, {0, 1.1f, 5});
    // The view is set first; from here on the camera travels with the car.
    camera->setParent(car);
  }

  void drive(float seconds, const std::function<void()>& eachFrame = {}, float speed = kSpeed) {
    studio.run(seconds, [&](float frame) {
      car->translate(kForward * speed * frame);
      if (eachFrame) eachFrame();
    });
  }
};

// A plain function pointer is taken, so the lambdas in the table cannot capture anything.
gallery::Picture chase(const std::string& name, void (*show)(Chase&)) {
  return {"effect_" + name, [show](gallery::Studio& studio) {
            Chase scene(studio);
            show(scene);
          }};
}

const gallery::Picture kPictures[] = {
    chase("boost",
          [](Chase& scene) {
            std::vector<Ref<ParticleSystem>> flames;
            for (const vec3 pipe : scene.looks.exhausts) {
              // One picture shows both kinds of flame: nitrous at pipes left of the middle,
              // ordinary exhaust at the others.
              flames.push_back((pipe.x < 0 ? effects::nosFlame : effects::exhaustFlame)(scene.looks.root));
              flames.back()->object()->setLocalPosition(pipe);
            }
            effects::speedLines(scene.camera)->setActive(true);
            scene.camera->add<MotionBlur>();
            scene.drive(0.5f, [&] {
              for (const auto& flame : flames) flame->play();
            });
          }),
    chase("fire_wheel",
          [](Chase& scene) {
            effects::fireWheel(scene.car)->setActive(true);
            effects::goldenSpeedLines(scene.camera)->setActive(true);
            scene.drive(0.5f);
          }),
    chase("scrape",
          [](Chase& scene) {
            const auto sparks = effects::sparks(scene.car->addChild("Contact", {1, -0.1f, 1}));
            effects::damageSmoke(scene.car->addChild("Bonnet", {0, 0.3f, 1.4f}))->setActive(true);
            scene.drive(1, [&] { sparks->play(); });
          }),
    chase("skid",
          [](Chase& scene) {
            for (const float x : {-0.8f, 0.8f}) {
              // A height of -0.6 from the car's origin is the road's surface, where marks belong.
              const auto tyre = scene.car->addChild("Tyre", {x, -0.6f, -1.4f});
              effects::skidMark(tyre)->emitting = true;
              effects::tyreSmoke(tyre)->play();
            }
            effects::exhaustSmoke(scene.car->addChild("Pipe", {0, -0.25f, -2.25f}))->emitting = true;
            // At speed 4 the car covers only 4.8, so marks and smoke remain near it; at the usual
            // 55 it would leave them up to 66 behind.
            scene.drive(1.2f, {}, 4);
          }),
    chase("pick",
          [](Chase& scene) {
            // The burst is a child of the car. Left on the road at 7, it would be overtaken, as
            // the car covers 8.25 in 0.15 seconds.
            instantiate(effects::pickBurst(rgb(0xFFC629)), {0, 1.2f, 7}, kNoRotation, scene.car);
            effects::confetti(scene.camera)->setActive(true);
            scene.drive(0.15f);
          }),
    chase("smash",
          [](Chase& scene) {
            // This blast stays where it is in the world. The car drives 11 and passes it, while
            // the camera gets to about 4.1, just short of it.
            instantiate(effects::smashBlast(), {0, 0.6f, 4.5f});
            scene.drive(0.2f);
          }),
    chase("jammer",
          [](Chase& scene) {
            const auto missile = scene.car->addChild("Missile", {4, 5, 26});
            missile->setLocalEulerAngles({12, 190, 0});
            effects::jammerTrail(missile);
            // Moves 0.4 a frame whatever the frame's length, on top of the motion that the missile
            // has as a child of the car.
            scene.drive(1, [&] { missile->translate(missile->forward() * 0.4f); });
            // Placed after the first drive, to start 18 ahead of where the car is by then; the
            // last 0.15 seconds bring the car about 8 nearer.
            instantiate(effects::roadHit(), {-3.5f, 0, scene.car->position().z + 18});
            scene.drive(0.15f);
          }),
};

}  // namespace
}  // namespace cc
