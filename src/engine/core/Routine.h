#pragma once
// Timed routines as C++20 coroutines. A routine belongs to a behaviour (StartCoroutine) and stops
// when its object is deactivated or destroyed. Inside one: co_await Wait(s) (game time),
// co_await WaitRealtime(s), co_await NextFrame().

#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

struct RoutineWait {
  enum Kind { Frame, GameTime, RealTime } kind = Frame;
  double seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using handle_type = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(handle_type h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  bool done() const { return !h_ || h_.done(); }
  // Runs to the next suspension point.
  void Resume() {
    if (h_ && !h_.done()) h_.resume();
  }
  const RoutineWait& wait() const { return h_.promise().wait; }

 private:
  handle_type h_;
};

struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

// Resumes after this many seconds of game time.
inline WaitAwaiter Wait(double seconds) { return {{RoutineWait::GameTime, seconds}}; }
// Resumes after this many real seconds, whatever the time scale.
inline WaitAwaiter WaitRealtime(double seconds) { return {{RoutineWait::RealTime, seconds}}; }
// Resumes in the next frame's update.
inline WaitAwaiter NextFrame() { return {{RoutineWait::Frame, 0}}; }

}  // namespace eng
