/*
 * Tests a mesh's bounds against the live cameras and builds child objects that show a mesh.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/view.h"

namespace cc {

bool MeshRenderer::isVisible() const {
  if (!isActiveAndEnabled() || !mesh) return false;
  return std::ranges::any_of(LiveList<Camera>::items, [this](const Camera* camera) {
    const View view = camera->view(screen::size());
    // Each view has its own scene space, so the bounds are transformed once per camera. They must
    // be current: after moving vertices, call recalculateBounds or this answers for the old shape.
    return camera->shows(object()->layer) && view.sees(transformed(mesh->bounds, view.toScene(*object())));
  });
}

void MeshRenderer::OnEnable() { LiveList<MeshRenderer>::join(this); }
void MeshRenderer::OnDisable() { LiveList<MeshRenderer>::leave(this); }

Ref<MeshRenderer> addMesh(Ref<Object> parent, std::string name, MeshPtr mesh, MaterialPtr material) {
  const Ref<MeshRenderer> renderer = newObject(std::move(name), parent)->add<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->material = std::move(material);
  return renderer;
}

}  // namespace cc
