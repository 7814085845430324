#pragma once

// Keeps every running timed sequence of a world and resumes those whose wait is over, once per
// frame after the frame updates.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Sequence.h"

namespace engine {

class Behaviour;

struct SequenceState {
  enum class Wait { Time, Frame, Sequence };

  std::uint64_t id = 0;
  SequenceHandlePromise handle;
  Behaviour* owner = nullptr;
  class SequenceRunner* runner = nullptr;
  Wait wait = Wait::Frame;
  Ticks wakeAt = 0;
  std::uint64_t waitOn = 0;
  std::uint64_t suspendedFrame = 0;
  bool running = false;
  bool cancelled = false;
  bool done = false;
};

class SequenceRunner {
 public:
  SequenceRunner() = default;
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;
  ~SequenceRunner();

  // Runs the sequence at once up to its first wait.
  SequenceHandle start(Behaviour& owner, Sequence sequence);
  void stop(std::uint64_t id);
  void stopAll(const Behaviour& owner);
  bool isRunning(std::uint64_t id) const;

  // The frame's game time and number, at its start: a wait begun anywhere in the frame (a tap's
  // handler, a first update) counts from this frame, and a one-frame wait ends in the next.
  void beginFrame(Ticks now, std::uint64_t frame) {
    now_ = now;
    frame_ = frame;
  }
  // Resumes every sequence whose wait has ended.
  void resumeDue();

  Ticks now() const { return now_; }
  std::uint64_t frame() const { return frame_; }
  std::size_t runningCount() const;
  // Game time from this frame's start until the earliest running sequence wants to resume: 0
  // when one waits for the next frame (or on a sequence that has ended), -1 when none waits at
  // all. A front-end that draws fewer frames while nothing moves wakes up in time by it.
  Ticks untilNextWake() const;
  // Ends every sequence without resuming it (the world is going away).
  void clear();

 private:
  void resume(SequenceState& state);
  void finish(SequenceState& state);
  bool due(const SequenceState& state) const;
  void compact();

  std::vector<std::unique_ptr<SequenceState>> states_;
  std::uint64_t nextId_ = 1;
  Ticks now_ = 0;
  std::uint64_t frame_ = 0;
  int resumeDepth_ = 0;
};

}  // namespace engine
