/*
 * Changes a car model's appearance through its materials, meshes and active objects. dress()
 * applies a whole style by way of the single setters, which can also be called alone for previews.
 * Normal paint and ghost are two separate materials: setGhost() swaps which one the body uses, so
 * neither loses its settings.
 */
#include "garage/car_looks.h"

#include "garage/car_table.h"
#include "platform/render/mesh_renderer.h"

namespace cc {
namespace {

constexpr const char* kPaintColor = "_DiffuseColor";

template <class List>
const auto& entryOrFirst(const List& list, long index) {
  // Tests the lower bound first; an index of -1 or one past the end gives entry 0.
  return at(list, index >= 0 && index < long(list.size()) ? index : 0);
}

void setCamber(const CarLooks::Wheel& left, const CarLooks::Wheel& right, float degrees) {
  // Opposite signs mirror the lean, so one positive angle tilts both wheels inward.
  left.mount->setLocalEulerAngles({0, 0, -degrees});
  right.mount->setLocalEulerAngles({0, 0, degrees});
}

}  // namespace

void dress(const CarLooks& car, const CarStyle& style) {
  setPaint(car, style.paint);
  setRims(car, style.rims);
  setDecal(car, style.decal);
  setNeon(car, style.neon);
  setTint(car, entryOrFirst(carTable().windowTints, style.tint));
}

void setPaint(const CarLooks& car, Color paint) {
  car.paintwork->set(kPaintColor, paint);
  // The ghost material follows each paint change, so the colour is right whenever the ghost
  // appears.
  car.ghost->set("_Color", paint);
}

Color paintOf(const CarLooks& car) { return car.paintwork->color(kPaintColor); }

void setTint(const CarLooks& car, Color tint) { car.paintwork->set("_GlassColor", tint); }

void setRims(const CarLooks& car, int rimNumber) {
  for (const CarLooks::Wheel& wheel : car.wheels) {
    // Rim numbers start at 1: rim 3 takes entry 2, while rim 0 gives -1 and falls back to the
    // first.
    wheel.rim->mesh = entryOrFirst(car.rimMeshes, rimNumber - 1L);
    // A rim without far details is skipped; otherwise the distant mesh must change too, or the old
    // rim would show from afar.
    if (!wheel.rim->farDetails.empty()) wheel.rim->farDetails[0].mesh = entryOrFirst(car.farRimMeshes, rimNumber - 1L);
  }
}

void setDecal(const CarLooks& car, int slot) { car.paintwork->set("_MainTex", entryOrFirst(car.decals, slot)); }

void showNeon(const CarLooks& car, bool shown) {
  car.neon->object()->setActive(shown);
  car.shadow->setActive(!shown);
}

void setNeonColor(const CarLooks& car, Color color) { car.neon->material->set("_Color", color); }

Color neonColorOf(const CarLooks& car) { return car.neon->material->color(); }

void setNeon(const CarLooks& car, int neonIndex) {
  setNeonColor(car, entryOrFirst(carTable().neonColors, neonIndex));
  // Index 0 means no neon. It and an index out of range still set the first colour but show the
  // shadow instead.
  showNeon(car, neonIndex > 0 && neonIndex < kNeonColors);
}

void setFrontCamber(const CarLooks& car, float degrees) {
  setCamber(car.wheels[CarLooks::kFrontLeft], car.wheels[CarLooks::kFrontRight], degrees);
}

void setRearCamber(const CarLooks& car, float degrees) {
  setCamber(car.wheels[CarLooks::kRearLeft], car.wheels[CarLooks::kRearRight], degrees);
}

void setGhost(const CarLooks& car, bool ghostly) {
  car.body->material = ghostly ? car.ghost : car.paintwork;
  car.body->castsShadow = !ghostly;
  // Shadow and neon hang from one holder, so hiding it keeps the choice between them.
  car.shadow->parent()->setActive(!ghostly);
  // Hides the rim objects only, leaving mounts and spinners active so that steering and roll can
  // still be set.
  for (const CarLooks::Wheel& wheel : car.wheels) wheel.rim->object()->setActive(!ghostly);
}

void setShield(const CarLooks& car, bool shown) { car.shield->setActive(shown); }

}  // namespace cc
