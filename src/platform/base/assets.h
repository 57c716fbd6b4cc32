#pragma once

#include <filesystem>
#include <string>

namespace cc {

// Where a file of the assets folder lies, such as "shaders/road.glsl". The folder sits beside the program.
std::filesystem::path assetPath(std::string_view name);

// The whole file; a missing one is a FatalError.
std::string readAsset(std::string_view name);

}  // namespace cc
