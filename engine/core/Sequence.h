#pragma once

// Timed sequences: C++20 coroutines that wait game time between their steps, the way a manager
// waits 2 s before revealing the title or 0.3 s before changing scene.
//
//   engine::Sequence TitleReveal() { co_await engine::seconds(2); ... }
//   startSequence(TitleReveal());

#include <coroutine>
#include <cstdint>
#include <exception>

#include "engine/core/Time.h"

namespace engine {

class SequenceRunner;
struct SequenceState;

class Sequence {
 public:
  struct promise_type {
    SequenceState* state = nullptr;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Sequence& operator=(Sequence&&) = delete;
  Sequence(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  std::coroutine_handle<promise_type> release() {
    auto h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Sequence(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

using SequenceHandlePromise = std::coroutine_handle<Sequence::promise_type>;

// Waits a number of seconds of game time. Zero still waits until the next frame.
struct WaitSeconds {
  Ticks duration;
  bool await_ready() const noexcept { return false; }
  void await_suspend(SequenceHandlePromise h) const;
  void await_resume() const noexcept {}
};

// Waits one frame.
struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(SequenceHandlePromise h) const;
  void await_resume() const noexcept {}
};

inline WaitSeconds seconds(double s) { return WaitSeconds{ticksFromSeconds(s)}; }
inline WaitNextFrame nextFrame() { return WaitNextFrame{}; }

// Names a started sequence. Awaiting it from another sequence waits until it has ended.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::uint64_t id, SequenceRunner* runner) : id_(id), runner_(runner) {}

  std::uint64_t id() const { return id_; }
  bool running() const;

  bool await_ready() const noexcept { return !running(); }
  void await_suspend(SequenceHandlePromise h) const;
  void await_resume() const noexcept {}

 private:
  std::uint64_t id_ = 0;
  SequenceRunner* runner_ = nullptr;
};

}  // namespace engine
