#pragma once

#include <filesystem>

// Full-screen playback on black, over everything else, while the scene goes on running behind it.
namespace cc::video {

enum class ControlMode { CancelOnInput, Hidden };
enum class ScalingMode { AspectFill, AspectFit };

// `file` is a name in the assets folder, or a whole path. One that cannot be played is skipped.
void playFullScreen(const std::filesystem::path& file, ControlMode control = ControlMode::CancelOnInput,
                    ScalingMode scaling = ScalingMode::AspectFill);
bool isPlaying();

}  // namespace cc::video
