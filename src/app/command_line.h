/*
 * Turns command-line text into LaunchOptions and turns whatever goes wrong into an exit status.
 * The add functions bind options to fields by reference, so those fields have to outlive the
 * parse. The parse itself happens in run, which starts the program after it, when the fields are
 * filled in.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

#include "content/launch.h"

// What the game's and the playtest driver's command lines share.
namespace cc::commandLine {

// Differs from EXIT_FAILURE, so a caller can tell a mistyped option from a program that failed.
inline constexpr int kUsageStatus = 2;

inline ivec2 parseSize(const std::string& option, const std::string& text) {
  constexpr int kShortestSide = 160;
  constexpr int kLongestSide = 8192;
  ivec2 size{0};
  char surplus = 0;
  // The surplus character catches trailing text: "1280x720" converts two items, "1280x720p" three
  // and "1280" one. Five characters a number keep the value well within an int.
  const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &surplus) == 2;
  // Clamping changes a size that has a side out of range, so 100x720 is refused.
  if (!wellFormed || size != glm::clamp(size, kShortestSide, kLongestSide)) {
    throw CLI::ValidationError(option,
                               fmt::format("expected WIDTHxHEIGHT, each {} to {}", kShortestSide, kLongestSide));
  }
  return size;
}

template <class Size>
void addSize(CLI::App& app, const std::string& option, Size& size, const std::string& help) {
  // The option's name is copied, because this runs during the parse, after addSize has returned.
  const auto read = [&size, option](const std::string& text) { size = parseSize(option, text); };
  app.add_option_function<std::string>(option, read, help)->option_text("WxH");
}

inline void addLaunchOptions(CLI::App& app, LaunchOptions& options) {
  const CLI::Range megabytes(1, 1 << 24);
  app.add_option("--save", options.saveFolder, "The folder of the saved game")->option_text("DIR");
  addSize(app, "--size", options.window.size, "The size of the window (1280x720)");
  app.add_option("--memory-mb", options.device.systemMemoryMb, "Act as a device with this much memory")
      ->check(megabytes)
      ->option_text("N");
  app.add_option("--graphics-mb", options.device.graphicsMemoryMb, "Act as a device with this much graphics memory")
      ->check(megabytes)
      ->option_text("N");
  app.add_flag_callback(
      "--offline", [&options] { options.device.online = false; }, "Act as if there were no network");
  const auto readStock = [&options](const std::string& stock) { options.adsInStock = stock == "ready"; };
  app.add_option_function<std::string>("--ads", readStock, "Whether a rewarded ad can be had (ready)")
      ->check(CLI::IsMember({"ready", "none"}))
      ->option_text("ready|none");
  app.add_flag("--show-fps", options.showFps, "Show the frame rate");
}

// Runs `program` if the command line asks for that, and answers the exit status. Any failure is one line.
inline int run(CLI::App& app, int argc, char** argv, const std::function<int()>& program) {
  try {
    app.parse(argc, argv);
    return program();
  } catch (const CLI::Success& helpOrVersion) {
    // Success derives from ParseError, and that from std::exception, so the order of the catches
    // matters: --help would otherwise be reported as a mistake.
    return app.exit(helpOrVersion);
  } catch (const CLI::ParseError& mistake) {
    fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), mistake.what());
    return kUsageStatus;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", app.get_name(), failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace cc::commandLine
