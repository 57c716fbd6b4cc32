/*
 * Reads the options, plays a script from a file or standard input on one driver and prints one
 * line of JSON for each command. A failed command lets the script go on but makes the exit status
 * a failure, as do errors found in the log at the end.
 */
#include <csignal>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "platform/base/log.h"
#include "playtest/commands.h"

namespace cc::playtest {
namespace {

std::string commandList() {
  std::string list = "Commands, one a line:";
  for (const Command& command : allCommands()) list += fmt::format("\n  {}", command.usage);
  return list;
}

// True when every command succeeded.
bool play(const Driver::Options& options, std::istream& script) {
  Driver driver(options);
  bool allWell = true;
  for (std::string line; std::getline(script, line);) {
    const Json answer = driver.execute(line);
    if (answer.is_null()) continue;
    // Invalid UTF-8 is replaced rather than thrown on, and endl flushes, so a program at the other
    // end of a pipe can read each answer before it sends more.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    allWell = allWell && answer["ok"].get<bool>();
  }
  return allWell;
}

int run(int argc, char** argv) {
  Driver::Options options;
  std::string scriptFile;
  CLI::App app("Plays Close Call from a script, with no window, and answers each command in JSON.", "playtest");
  app.footer(commandList());
  commandLine::addLaunchOptions(app, options.launch);
  // The shared launch options must be added first, as looking up an unknown option throws.
  app.get_option("--save")->required();
  app.add_option("--seed", options.seed, "The seed of all chance (1)")->option_text("N");
  const auto readClock = [&](const std::string& text) {
    options.clock = Date::parse(text);
    if (!options.clock) throw CLI::ValidationError("--clock", "expected a moment like 2026-01-14T23:00:00");
  };
  app.add_option_function<std::string>("--clock", readClock, "The local time at launch (now)")->option_text("MOMENT");
  app.add_option("SCRIPT", scriptFile, "A file of commands (standard input)")->check(CLI::ExistingFile);

  return commandLine::run(app, argc, argv, [&] {
    // With the signal ignored, a write past the file size limit fails with an error instead of
    // killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ifstream file(scriptFile);
    // With no script named, the stream has failed to open too, so only a named file counts as
    // unreadable.
    if (!scriptFile.empty() && !file) throw FatalError("cannot read " + scriptFile);
    // The driver is destroyed when play returns, so errors logged while the game quits are still
    // counted below.
    const bool allWell = play(options, scriptFile.empty() ? std::cin : file);
    return allWell && logging::takeErrors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  });
}

}  // namespace
}  // namespace cc::playtest

int main(int argc, char** argv) { return cc::playtest::run(argc, argv); }
