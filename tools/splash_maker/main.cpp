/*
 * Renders the logo animation once in landscape and once in portrait, into the directory given as
 * the only argument.
 */
#include <fmt/format.h>

#include "encoder.h"
#include "logo.h"

// The two files are kept in assets/; run `build/splash_maker assets` after changing the logo.
int main(int argc, char** argv) try {
  using namespace cc;
  // A leading hyphen is taken for an option, so `--help` prints the usage. Exit code 2 means wrong
  // arguments and 1 a failure.
  if (argc != 2 || argv[1][0] == '-') {
    fmt::print(stderr, "usage: splash_maker OUT_DIR\n");
    return 2;
  }
  const std::pair<const char*, ivec2> videos[] = {{"Splash_Landscape.mp4", {1280, 720}},
                                                  {"Splash_Portrait.mp4", {720, 1280}}};
  for (const auto& [name, size] : videos) {
    splash::writeVideo(std::filesystem::path(argv[1]) / name, size, splash::kSeconds,
                       [&](float seconds) { return splash::logoAt(seconds, size); });
  }
} catch (const std::exception& fault) {
  fmt::print(stderr, "splash_maker: {}\n", fault.what());
  return 1;
}
