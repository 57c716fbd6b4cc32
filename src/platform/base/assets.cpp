/*
 * Finds assets beside the running executable and reads them whole as raw bytes, so the working
 * directory does not matter.
 */
#include "platform/base/assets.h"

#include <fstream>
#include <sstream>

#include "platform/base/error.h"

namespace cc {

std::filesystem::path assetPath(std::string_view name) {
  // Worked out once, on the first call; /proc/self/exe is Linux's link to the running program.
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  return folder / name;
}

std::string readAsset(std::string_view name) {
  std::ifstream file(assetPath(name), std::ios::binary);
  if (!file) throw FatalError(fmt::format("cannot read the asset {}", assetPath(name).string()));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace cc
