/*
 * Steps a canvas group's opacity toward 0 or 1 at each update; at a rate of 4 a full fade takes a
 * quarter second, on unscaled time, so slowed play doesn't stretch it.
 */
#include "content/screens/cut_scene_fade.h"

#include "core/player_handler.h"
#include "core/smooth_follow.h"
#include "platform/ui/canvas.h"

namespace cc {
namespace {

constexpr float kFadeRate = 4;  // of the opacity, each second

}  // namespace

void CutSceneFade::Update() {
  const bool introducing = SmoothFollow::instance && SmoothFollow::instance->introducingHelicopter();
  const bool hidden = introducing || (duringRevive && QJ_PlayerHandler::isRevive);
  float& alpha = get<CanvasGroup>()->alpha;
  alpha = moveTowards(alpha, hidden ? 0 : 1, kFadeRate * Time::unscaledDeltaTime());
}

}  // namespace cc
