/*
 * From the raised view, one call enters the hood view; the next leaves it and calls
 * General::ChangeCamera().
 */
#include "core/multi_view_camera.h"

#include "core/general.h"
#include "core/options_handler.h"
#include "core/smooth_follow.h"

namespace cc {

void MultiViewCamera::nextView() {
  QJ_OptionsHandler& options = *QJ_OptionsHandler::instance;
  if (SmoothFollow::firstCam == SmoothFollow::kRaisedView) options.camerachange();
  if (!options.inHoodView()) general->ChangeCamera();
}

}  // namespace cc
