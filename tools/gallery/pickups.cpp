/*
 * Draws the pick-up models, a target arrow and a lane barrier by day and by night, from close by
 * and from far off. All four pictures go through layOutPickUps, which sets the sky, the sun and
 * the ground and arranges the models; closeUp and fromSixtyMetres add the length of a row and the
 * camera.
 */
#include "content/models/mesh_builder.h"
#include "content/models/pickup_models.h"
#include "gallery.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"

namespace cc {
namespace {

struct Backdrop {
  uint32_t sky, ground;
  // Goes into all three channels of the sunlight, so 0.15 is a dim white.
  float light;
};

constexpr Backdrop kDay{0xBFDFF2, 0x5A6072, 1};
constexpr Backdrop kNight{0x232466, 0x1A1C2C, 0.15f};

// `perRow` of them side by side, and the other rows stacked above.
void layOutPickUps(gallery::Studio& studio, const Backdrop& backdrop, int perRow) {
  constexpr float kSpacing = 2.2f;
  const Ref<Object> stage = newObject("Stage");
  studio.camera()->background = rgb(backdrop.sky);
  stage->add<Atmosphere>()->sunLight = vec3(backdrop.light);
  // Sunk by half its thickness, which brings the top of the ground to height 0, where the lowest
  // row is placed.
  addMesh(stage, "Ground", MeshBuilder().paint(rgb(backdrop.ground)).box({0, -0.5f, 0}, {200, 1, 200}).build(),
          std::make_shared<Material>(Material{.shader = "unlit"}));

  std::vector<Ref<Object>> models;
  for (int look = 0; look < kPickUpLookCount; ++look) {
    const PickUpModel model = buildPickUpModel(PickUpLook(look), stage);
    // A model may come without a letter, so it is tested first.
    if (model.letter) model.letter->text = "R";
    models.push_back(model.root);
  }
  const LaneBarrierModel barrier = buildLaneBarrierModel(stage);
  for (const auto& halo : {barrier.redHalo, barrier.blueHalo1}) halo->setActive(true);
  models.insert(models.end(), {buildTargetArrowModel(stage), barrier.root});
  for (int i = 0; i < std::ssize(models); ++i) {
    // Centres a full row on x = 0. With 6 to a row, index 7 is column 1 of row 1: (1 - 2.5) * 2.2
    // = -3.3 across and 2.2 up.
    models[i]->setPosition(vec3(i % perRow - (perRow - 1) / 2.f, i / perRow, 0) * kSpacing);
  }
}

void closeUp(gallery::Studio& studio, const Backdrop& backdrop) {
  layOutPickUps(studio, backdrop, 6);
  studio.look({0, 5, -16}, {0, 3.2f, 0}, 28);
  studio.run(0.2f);
}

void fromSixtyMetres(gallery::Studio& studio, const Backdrop& backdrop) {
  layOutPickUps(studio, backdrop, 18);
  studio.look({0, 2.2f, -60}, {0, 1, 0});
}

const gallery::Picture kCloseByDay("pickups_day", [](auto& studio) { closeUp(studio, kDay); });
const gallery::Picture kCloseByNight("pickups_night", [](auto& studio) { closeUp(studio, kNight); });
const gallery::Picture kFarByDay("pickups_far_day", [](auto& studio) { fromSixtyMetres(studio, kDay); });
const gallery::Picture kFarByNight("pickups_far_night", [](auto& studio) { fromSixtyMetres(studio, kNight); });

}  // namespace
}  // namespace cc
