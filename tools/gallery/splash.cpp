/*
 * Registers four stills of the splash videos, each taken after its own playing time; three of them
 * show the landscape film at different moments.
 */
#include "gallery.h"
#include "platform/video/video.h"

namespace cc {
namespace {

gallery::Picture splash(const std::string& name, const char* file, float seconds) {
  return {"splash_" + name, [=](gallery::Studio& studio) {
            video::playFullScreen(file, video::ControlMode::Hidden, video::ScalingMode::AspectFit);
            // For 0.55 seconds this runs 22 frames, and shoot adds one.
            studio.run(seconds);
          }};
}

const gallery::Picture kSplashes[] = {
    splash("arriving", "Splash_Landscape.mp4", 0.2f), splash("passing", "Splash_Landscape.mp4", 0.55f),
    splash("at_rest", "Splash_Landscape.mp4", 1.8f), splash("portrait", "Splash_Portrait.mp4", 1.2f)};

}  // namespace
}  // namespace cc
