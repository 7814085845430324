/*
 * Parks coroutines at their waits and resumes them when these are over. start() ties a coroutine
 * to a SequenceState and runs it to its first wait; await_suspend writes the wait into that state,
 * and resumeDue() reads it through due(). beginFrame() has to set the time and frame number before
 * resumeDue(), since waits are measured against both.
 */
#include "engine/core/SequenceRunner.h"

#include <algorithm>
#include <utility>

namespace engine {

void WaitSeconds::await_suspend(SequenceHandlePromise h) const {
  SequenceState& s = *h.promise().state;
  s.wait = SequenceState::Wait::Time;
  // now() is the frame's start time, so a 30-tick wait begun anywhere in a frame that started at
  // 100 wakes at 130.
  s.wakeAt = s.runner->now() + duration;
  s.suspendedFrame = s.runner->frame();
}

void WaitNextFrame::await_suspend(SequenceHandlePromise h) const {
  SequenceState& s = *h.promise().state;
  s.wait = SequenceState::Wait::Frame;
  s.suspendedFrame = s.runner->frame();
}

bool SequenceHandle::running() const { return runner_ && runner_->isRunning(id_); }

void SequenceHandle::await_suspend(SequenceHandlePromise h) const {
  SequenceState& s = *h.promise().state;
  s.wait = SequenceState::Wait::Sequence;
  // Keeps the id, not a pointer: once compact() has removed the awaited state, isRunning() simply
  // answers false.
  s.waitOn = id_;
  s.suspendedFrame = s.runner->frame();
}

SequenceRunner::~SequenceRunner() { clear(); }

void SequenceRunner::clear() {
  for (auto& s : states_) finish(*s);
  states_.clear();
}

SequenceHandle SequenceRunner::start(Behaviour& owner, Sequence sequence) {
  auto state = std::make_unique<SequenceState>();
  state->id = nextId_++;
  state->handle = sequence.release();
  state->owner = &owner;
  state->runner = this;
  // Must be set before resume(), because the first co_await reads its state from the promise.
  state->handle.promise().state = state.get();
  SequenceState& s = *state;
  states_.push_back(std::move(state));
  resume(s);
  return SequenceHandle(s.id, this);
}

void SequenceRunner::stop(std::uint64_t id) {
  for (auto& s : states_) {
    if (s->id == id && !s->done) {
      // A running coroutine cannot be destroyed under itself. It is only marked here, and resume()
      // finishes it once it suspends.
      s->cancelled = true;
      if (!s->running) finish(*s);
    }
  }
}

void SequenceRunner::stopAll(const Behaviour& owner) {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    SequenceState& s = *states_[i];
    if (s.owner == &owner && !s.done) {
      s.cancelled = true;
      if (!s.running) finish(s);
    }
  }
}

bool SequenceRunner::isRunning(std::uint64_t id) const {
  return std::any_of(states_.begin(), states_.end(), [&](const auto& s) { return s->id == id && !s->done; });
}

std::size_t SequenceRunner::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->done; }));
}

Ticks SequenceRunner::untilNextWake() const {
  // -1 means no wait found yet. Overdue waits clamp to 0, so they cannot be mistaken for it; waits
  // of 30 and 12 ticks give 12.
  Ticks soonest = -1;
  for (const auto& s : states_) {
    if (s->done || s->cancelled) continue;
    Ticks wait = 0;
    if (s->wait == SequenceState::Wait::Time) wait = std::max<Ticks>(0, s->wakeAt - now_);
    // Waiting on a sequence that is still running: that one's own wait says when.
    if (s->wait == SequenceState::Wait::Sequence && isRunning(s->waitOn)) continue;
    if (soonest < 0 || wait < soonest) soonest = wait;
  }
  return soonest;
}

bool SequenceRunner::due(const SequenceState& s) const {
  // The frame test keeps a wait begun in this frame, even one of zero seconds, from ending in it.
  if (s.done || s.running || s.suspendedFrame >= frame_) return false;
  switch (s.wait) {
    case SequenceState::Wait::Frame:
      return true;
    case SequenceState::Wait::Time:
      return now_ >= s.wakeAt;
    case SequenceState::Wait::Sequence:
      return !isRunning(s.waitOn);
  }
  return false;
}

void SequenceRunner::resumeDue() {
  ++resumeDepth_;
  // New sequences may be appended while we walk; they ran to their first wait already and are
  // not due until a later frame, so walking by index is safe.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (due(*states_[i])) resume(*states_[i]);
  }
  --resumeDepth_;
  compact();
}

void SequenceRunner::resume(SequenceState& s) {
  s.running = true;
  s.handle.resume();
  s.running = false;
  if (s.handle.done() || s.cancelled) {
    // Copied out first, because finish() destroys the promise that holds the error.
    std::exception_ptr error = s.handle.done() ? s.handle.promise().error : nullptr;
    finish(s);
    if (error) std::rethrow_exception(error);
  }
}

void SequenceRunner::finish(SequenceState& s) {
  s.done = true;
  if (s.handle) {
    // The handle is emptied before destroy(), which runs the destructors of the coroutine's
    // locals; a call back into finish() from there finds nothing left to destroy.
    auto h = std::exchange(s.handle, {});
    h.destroy();
  }
}

void SequenceRunner::compact() {
  // Erasing shifts the indices that resumeDue() walks by, so a nested call leaves the list alone.
  if (resumeDepth_ > 0) return;
  std::erase_if(states_, [](const auto& s) { return s->done && !s->running; });
}

}  // namespace engine
