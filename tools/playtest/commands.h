#pragma once

#include "playtest/driver.h"

namespace cc::playtest {

// One use of a command: it reads its arguments, and adds its fields to the answer or throws a Failure.
struct Call {
  Driver& driver;
  Arguments& arguments;
  Json& answer;
};

struct Command {
  // Its name, then a word for each argument: [OPTIONAL] may be left out, and TEXT... takes the rest of the line.
  std::string_view usage;
  void (*run)(Call call);
};

using Commands = std::vector<Command>;

// One file for each topic.
Commands flowCommands();
Commands inputCommands();
Commands monkeyCommands();
Commands saveCommands();
Commands reportCommands();
Commands stateCommands();
Commands mediaCommands();
Commands roadCommands();

// The traffic, racers and pick-ups of `state`.
void addRoadState(Json& answer);

const Commands& allCommands();
// Runs the command that the first word names.
void runCommand(Call call);

// A float with no more digits than it has: 0.02, not 0.019999999552965164.
Json decimal(float value);

}  // namespace cc::playtest
