/*
 * After a random wait, gives the material a random speed and then moves its alpha to and fro,
 * frame by frame.
 */
#include "menu/animation/new_jelly.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/random.h"

namespace cc {
namespace {

constexpr float kLowest = 0.65f;
constexpr float kHighest = 0.9999f;
constexpr float kRisePerFrame = 0.01f;
constexpr float kFallPerFrame = 0.004f;

}  // namespace

void NewJelly::Start() {
  after(Random::range(0.1f, 3.5f), [this] {
    get<MeshRenderer>()->material->set("_Speed", Random::range(0.1f, 0.2f));
    AllowFading = true;
  });
}

void NewJelly::LateUpdate() {
  if (!AllowFading) return;
  if (_Alpha < kLowest) forward = true;
  if (_Alpha > kHighest) forward = false;
  // Falls from 1 in 88 frames and climbs back in 36. The limits are tested before the step, so the
  // value can pass them by up to one step.
  _Alpha += forward ? kRisePerFrame : -kFallPerFrame;
  get<MeshRenderer>()->material->set("_Alpha", 1 - _Alpha);
}

}  // namespace cc
