/*
 * Reads the command line into one LaunchOptions and, if it parses, plays with those options until
 * the game quits.
 */
#include "app/command_line.h"
#include "app/game_loop.h"
#include "platform/device/device.h"
#include "platform/store/save_folder.h"

int main(int argc, char** argv) {
  using namespace cc;

  LaunchOptions options{.window = {.title = "Close Call"}, .device = {}};
  CLI::App app("Close Call, a highway racing game.", "closecall");
  app.set_version_flag("--version", "Close Call " + device::appVersion());
  app.add_flag("--fullscreen", options.window.fullscreen, "Fill the display (F11 switches)");
  commandLine::addLaunchOptions(app, options);
  commandLine::addSize(app, "--display", options.device.displayResolution, "Act as a device with this display");

  return commandLine::run(app, argc, argv, [&] {
    // The default is filled in after the parse, so that it applies just when the folder was left
    // empty.
    if (options.saveFolder.empty()) options.saveFolder = defaultSaveFolder();
    playUntilQuit(options);
    return EXIT_SUCCESS;
  });
}
