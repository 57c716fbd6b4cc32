#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace cc {

// What a routine is waiting for.
struct Wait {
  enum class Kind { Frame, Seconds, RealSeconds, Step, EndOfFrame };

  Kind kind = Kind::Frame;
  float seconds = 0;
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextStep() { return {Wait::Kind::Step}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// A timed sequence: a member function that does `co_await Seconds(2)` and is handed to Component::startRoutine.
// Take its arguments by value, and never make one of a lambda with captures: both would dangle at the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  void resume() { frame_.resume(); }
  bool done() const { return frame_.done(); }
  Wait wait() const { return frame_.promise().wait; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

enum class RoutineId : uint64_t { None };

}  // namespace cc
