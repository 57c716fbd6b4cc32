#include "content/prefabs/racer_car.h"

#include "content/kit/theme.h"
#include "content/prefabs/race_car.h"
#include "garage/car_table.h"
#include "modes/ai_car_controller.h"
#include "modes/ai_handler.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/text_mesh.h"

namespace cc {
namespace {

constexpr float kNameHeight = 0.55f;  // metres, at the plate's authored scale
constexpr int kWideRays = 28;
constexpr int kTightRays = 40;
constexpr float kSideRays = 3;

Ref<TextMesh> addNamePlate(Ref<Object> root, const std::string& name) {
  const Ref<Object> plate = root->addChild("AIImage", {0, 2, 0});
  const auto text = plate->addChild("Name")->add<TextMesh>();
  text->text = name;
  text->height = kNameHeight;
  text->color = theme::kGold;
  return text;
}

}  // namespace

Ref<Object> buildRacer(int liveryIndex) {
  const Livery& livery = at(racerLiveries(), liveryIndex);
  const RaceCar car = buildRaceCar(std::min(liveryIndex, kGarageCars - 1), CarRole::Racer, livery);
  // Held as placed until its driver lets it go, so that it settles on the road before it races.
  car.root->get<Rigidbody>()->isKinematic = true;
  const auto driver = car.root->add<WVB_AICarController>();
  driver->wideRayLength = kWideRays;
  driver->tightRayLength = kTightRays;
  driver->sideRayLength = kSideRays;

  const auto racer = car.root->add<QJ_AIHandler>();
  racer->bodyCollider = car.bodyCollider->get<Collider>();
  racer->aiNameText = addNamePlate(car.root, livery.driver);
  return car.root;
}

}  // namespace cc
