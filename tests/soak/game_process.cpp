/*
 * Runs the playtest program as a child process joined by two pipes, one for commands and one for
 * answers. Commands go out as single lines and each answer is read back as one line. The child
 * ends either by kill, at once, or by quit, which closes its input and collects its exit status.
 */
#include "soak/game_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace cc {
namespace {

namespace fs = std::filesystem;

constexpr const char* kClock = "2026-01-14T12:00:00";

// It is built beside the tests.
fs::path playtestProgram() { return fs::read_symlink("/proc/self/exe").parent_path() / "playtest"; }

}  // namespace

GameProcess::GameProcess(const fs::path& saveFolder) {
  int toGame[2], fromGame[2];
  // Close-on-exec keeps the spare pipe ends out of the game. If it held the write end of its own
  // input, it would never see that input end.
  if (pipe2(toGame, O_CLOEXEC) != 0 || pipe2(fromGame, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  const std::string program = playtestProgram(), folder = saveFolder, log = saveFolder / "log";
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start the game");
  if (pid_ == 0) {
    const int logFile = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    dup2(toGame[0], STDIN_FILENO);
    dup2(fromGame[1], STDOUT_FILENO);
    if (logFile >= 0) dup2(logFile, STDERR_FILENO);
    execl(program.c_str(), program.c_str(), "--save", folder.c_str(), "--clock", kClock, nullptr);
    // Reached only when execl fails; _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
  // With the parent's copy of the write end closed too, reading gives end of file once the game
  // dies, and answer throws instead of waiting forever.
  close(toGame[0]);
  close(fromGame[1]);
  input_ = toGame[1];
  output_ = fdopen(fromGame[0], "r");
}

GameProcess::~GameProcess() {
  if (pid_ > 0) kill();
  if (output_) fclose(output_);
}

void GameProcess::start(std::string_view command) {
  const std::string line = std::string(command) + "\n";
  if (write(input_, line.data(), line.size()) != ssize_t(line.size())) throw std::runtime_error("the game has gone");
}

std::string GameProcess::answer(std::string_view command) {
  start(command);
  std::string answer;
  for (int c; (c = fgetc(output_)) != EOF && c != '\n';) answer += char(c);
  if (answer.empty()) throw std::runtime_error(fmt::format("no answer to {}", command));
  return answer;
}

void GameProcess::kill() {
  ::kill(pid_, SIGKILL);
  // Waiting ensures that the process is gone before a caller opens its save folder again.
  waitpid(pid_, nullptr, 0);
  close(input_);
  pid_ = -1;
  input_ = -1;
}

int GameProcess::quit() {
  // The input must close before the wait, or both processes would wait for each other.
  close(input_);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace cc
