#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

#include "playtest/driver.h"

namespace cc {

// The playtest program as a process of its own, driven one command at a time through its standard input, so that it
// can be killed where it stands. Its logs go to `log` in the save folder.
class GameProcess {
 public:
  explicit GameProcess(const std::filesystem::path& saveFolder);
  GameProcess(const GameProcess&) = delete;
  ~GameProcess();

  // Sends one command and waits for its answer.
  playtest::Json send(std::string_view command) { return playtest::Json::parse(answer(command)); }
  // The same, as the line of text that the game wrote.
  std::string answer(std::string_view command);
  // Sends one command without waiting: the game is busy with it until its answer.
  void start(std::string_view command);
  void kill();
  // Ends the input, so that the game quits by itself; its exit status, 0 when every command went well.
  int quit();

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  FILE* output_ = nullptr;
};

}  // namespace cc
