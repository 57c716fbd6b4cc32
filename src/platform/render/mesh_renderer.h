#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace cc {

// Draws a mesh at its object while enabled.
class MeshRenderer : public Component {
 public:
  struct Detail {
    float fromDistance;
    MeshPtr mesh;  // empty: nothing is drawn from there on
  };

  MeshPtr mesh;
  MaterialPtr material;
  std::vector<Detail> farDetails;  // by rising distance from the camera
  bool castsShadow = false;        // on the high quality level
  bool mirrored = false;           // also drawn upside down below y = 0, for a glossy floor to show
  bool followsCamera = false;      // a sky: centred on the camera and never clipped by the far plane
  int lowestQuality = 0;           // hidden on lower quality levels

  // Whether a camera has it in view. Worked out from bounds, so it holds in frames that are not drawn.
  bool isVisible() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// A child of `parent` that shows the mesh.
Ref<MeshRenderer> addMesh(Ref<Object> parent, std::string name, MeshPtr mesh, MaterialPtr material);

}  // namespace cc
