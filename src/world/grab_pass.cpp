/*
 * Gives the image a material of its own and copies both settings into it each frame, so a change
 * to either shows without further calls.
 */
#include "world/grab_pass.h"

#include "platform/render/overlay.h"
#include "platform/ui/image.h"

namespace cc {

void GrabPass::Awake() {
  get<Image>()->material = std::make_shared<Material>(Material{.shader = Overlay::kBackgroundBlur});
  Update();
}

void GrabPass::Update() { get<Image>()->material->set("_Distortion", Distortion).set("_Color", color); }

}  // namespace cc
