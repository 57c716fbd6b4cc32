/*
 * Turns a collision into sparks and moved vertices, and later eases those vertices back. takeHit
 * weighs the blow and passes a push to dent, which works on a copy of each renderer's mesh.
 * panels_ pairs each copy with its untouched original, which serves as the reference for the dent
 * limit, the normals and the repair. Update walks the same pairs while repairNow is set.
 */
#include "core/car/car_damage.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace cc {
namespace {

constexpr float kSpeedPerMetreOfDent = 50;
constexpr float kCrumpleDivisor = 500;
constexpr float kRepairRate = 2;

// A direction that depends on the place alone, so that vertices which share a place stay together.
vec3 crumpleAt(vec3 place) {
  return normalizedOrZero({std::sin(1000 * place.y), std::sin(1000 * place.z), std::sin(100 * place.x)});
}

}  // namespace

void CarDamage::takeHit(const Collision& collision, float leastImpact) {
  // front() needs at least one contact; OnCollisionEnter returns early when the list is empty.
  const Contact& first = collision.contacts.front();
  throwSparks(first.point);
  // The blow shrinks as the normal lines up with the car's up axis, so a landing on the wheels
  // hardly dents. A normal 60 degrees from up has a dot of 0.5 and halves it.
  const vec3 blow = collision.relativeVelocity * (1 - std::abs(glm::dot(object()->up(), first.normal)));
  const float squareness = std::abs(glm::dot(first.normal, normalizedOrZero(blow)));
  if (glm::length(blow) * squareness < leastImpact) return;

  repaired = false;
  const vec3 push = object()->inverseTransformDirection(blow) * damageMultiplier / kSpeedPerMetreOfDent * squareness;
  for (const Ref<MeshRenderer>& renderer : deformableMeshFilters) dent(*renderer, collision, push);
}

void CarDamage::throwSparks(vec3 point) const {
  for (const Ref<ParticleSystem>& sparks : contactSparkeList) {
    if (sparks->isPlaying()) return;
    sparks->object()->setPosition(point);
    sparks->emitting = true;
    sparks->play();
  }
}

const CarDamage::Panel& CarDamage::panelOf(MeshRenderer& renderer) {
  // After its first dent a renderer holds the copy, so the search is by dented mesh and a miss
  // means a first hit.
  const auto known = std::ranges::find(panels_, renderer.mesh, &Panel::dented);
  if (known != panels_.end()) return *known;
  const auto copy = std::make_shared<Mesh>(Mesh{renderer.mesh->vertices, renderer.mesh->indices});
  panels_.push_back({copy, std::exchange(renderer.mesh, copy)});
  return panels_.back();
}

void CarDamage::dent(MeshRenderer& renderer, const Collision& collision, vec3 push) {
  const Panel& panel = panelOf(renderer);
  for (const Contact& contact : collision.contacts) {
    const vec3 point = renderer.object()->inverseTransformPoint(contact.point);
    for (size_t i = 0; i < panel.dented->vertices.size(); ++i) {
      vec3& place = panel.dented->vertices[i].position;
      // The push fades linearly: with a radius of 1, a vertex 0.25 away takes 0.75 of it.
      const float nearness = 1 - glm::distance(point, place) / damageRadius;
      if (nearness <= 0) continue;
      place += push * nearness + crumpleAt(place) * randomizeVertices / kCrumpleDivisor;
      // Measured from the original place, so repeated hits cannot add up beyond the limit.
      if (maximumDamage > 0) place = moveTowards(panel.original->vertices[i].position, place, maximumDamage);
    }
  }
  reshade(panel);
}

// Sound bodywork keeps its modelled normals, which are smoother than any worked out from the triangles.
void CarDamage::reshade(const Panel& panel) {
  panel.dented->recalculateNormals();
  panel.dented->recalculateBounds();
  for (size_t i = 0; i < panel.dented->vertices.size(); ++i) {
    const Vertex& sound = panel.original->vertices[i];
    Vertex& vertex = panel.dented->vertices[i];
    if (vertex.position == sound.position) vertex.normal = sound.normal;
  }
}

void CarDamage::Update() {
  if (!repairNow || repaired) return;
  repaired = true;
  for (const Panel& panel : panels_) {
    for (size_t i = 0; i < panel.dented->vertices.size(); ++i) {
      const vec3 home = panel.original->vertices[i].position;
      vec3& place = panel.dented->vertices[i].position;
      // Each step covers a share of the gap that is left, so the tolerance below has to end the
      // repair.
      place = approach(place, home, kRepairRate * Time::deltaTime());
      if (glm::distance(place, home) >= minimumVertDistanceForDamagedMesh) repaired = false;
    }
    reshade(panel);
  }
  repairNow = !repaired;
}

}  // namespace cc
