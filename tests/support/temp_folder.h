/*
 * Gives its owner a uniquely named folder under the system's temporary directory and deletes it
 * with its contents afterwards. Copying is barred, since two owners would delete the same path.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace cc {

// A new empty folder that goes when this does.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "closecall-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so the pattern then holds the real
    // path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;

  ~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace cc
