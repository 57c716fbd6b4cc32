/*
 * Joins the commands of each topic into one table and runs the one that a line names. The usage
 * text is read as well as shown: its spaces, brackets and closing dots decide how many arguments
 * pass.
 */
#include "playtest/commands.h"

namespace cc::playtest {
namespace {

std::string_view nameOf(const Command& command) { return command.usage.substr(0, command.usage.find(' ')); }

bool takes(const Command& command, size_t count) {
  // "until scene|visible N|NAME [S]" has three spaces and one bracket, so it takes two or three
  // arguments.
  const auto most = size_t(std::ranges::count(command.usage, ' '));
  const auto optional = size_t(std::ranges::count(command.usage, '['));
  return count >= most - optional && (count <= most || command.usage.ends_with("..."));
}

Commands gatherCommands() {
  Commands all;
  for (const Commands& topic : {
           flowCommands(),
           inputCommands(),
           monkeyCommands(),
           saveCommands(),
           reportCommands(),
           stateCommands(),
           mediaCommands(),
           roadCommands(),
       }) {
    all.insert(all.end(), topic.begin(), topic.end());
  }
  return all;
}

}  // namespace

const Commands& allCommands() {
  static const Commands all = gatherCommands();
  return all;
}

void runCommand(Call call) {
  const std::string name = call.arguments.word();
  const auto command = std::ranges::find(allCommands(), name, nameOf);
  if (command == allCommands().end()) throw Failure("there is no command " + name);
  // The name has been read by now, so just the words after it are counted.
  if (!takes(*command, call.arguments.remaining())) throw Failure(fmt::format("usage: {}", command->usage));
  command->run(call);
}

Json decimal(float value) { return std::strtod(fmt::format("{}", value).c_str(), nullptr); }

}  // namespace cc::playtest
