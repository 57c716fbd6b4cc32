#pragma once

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace cc {

class MeshRenderer;
class ParticleSystem;

// Throws sparks where the car is hit, dents its bodywork, and beats the dents out again when asked.
class CarDamage : public Component {
 public:
  std::vector<Ref<MeshRenderer>> deformableMeshFilters;
  std::vector<Ref<ParticleSystem>> contactSparkeList;
  float damageRadius = 1;
  float damageMultiplier = 0.25f;
  float maximumDamage = 0.16f;  // metres; 0 is no limit
  float randomizeVertices = 2;
  float minimumVertDistanceForDamagedMesh = 0.002f;

  bool repaired = true;
  bool repairNow = false;

  // An impact gentler than `leastImpact`, in metres per second, leaves no dent.
  void takeHit(const Collision& collision, float leastImpact);

 private:
  struct Panel {
    MeshPtr dented;
    MeshPtr original;  // shared with other cars, so never changed
  };

  void Update() override;
  void throwSparks(vec3 point) const;
  const Panel& panelOf(MeshRenderer& renderer);
  void dent(MeshRenderer& renderer, const Collision& collision, vec3 push);
  static void reshade(const Panel& panel);

  std::vector<Panel> panels_;
};

}  // namespace cc
