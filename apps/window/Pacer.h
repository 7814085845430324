#pragma once

// How long the window sleeps after a frame. Never more frames than the display shows (whatever
// vsync claims: a driver that says it waits for the refresh and does not would otherwise spin a
// whole core), and while nothing on screen changes only a few frames a second, so a still room
// costs a phone almost no battery. An idle frame is never longer than the world's 1/3 s cap on a
// frame, and it ends early when a timed wait comes due, so countdowns keep their exact time.

#include "engine/core/Time.h"

namespace engine {
class World;
}  // namespace engine

namespace app {

class Pacer {
 public:
  // Frames a second while nothing changes; its frame stays well under the world's cap.
  static constexpr int kIdleRate = 8;

  // `refreshRate` is the display's, in frames a second; 0 or less when the display does not say.
  explicit Pacer(int refreshRate);

  // How long the screen must stay unchanged before the window rests: something moving less than
  // a pixel a frame (a cat slowing to a stop) changes the screen only every few frames, and must
  // not be drawn at the resting rate in jumps.
  static constexpr engine::Ticks kSettleTime = engine::kTicksPerSecond / 2;

  // Counts a frame of `duration` that did or did not change the screen.
  void noteFrame(bool changed, engine::Ticks duration) { unchangedFor_ = changed ? 0 : unchangedFor_ + duration; }
  // Whether the screen has stood still long enough to rest.
  bool settled() const { return unchangedFor_ >= kSettleTime; }

  engine::Ticks busyFrame() const { return busyFrame_; }
  engine::Ticks idleFrame() const { return idleFrame_; }

  // The sleep after a frame that took `spent` since its start. `busy`: something on screen is
  // changing. `untilWake`: game time from the frame's start to the world's next timed wait, or
  // -1 when nothing waits (World::untilFrameWanted).
  engine::Ticks sleepAfter(engine::Ticks spent, bool busy, engine::Ticks untilWake) const;

 private:
  engine::Ticks busyFrame_;
  engine::Ticks idleFrame_;
  engine::Ticks unchangedFor_ = 0;
};

// Whether a clip that plays once (a curtain opening, a cat's jump) is still running: the window
// keeps its full rate until it ends. Looping clips do not count, or a room with a purring cat
// would never rest; whatever they move shows in what is drawn.
bool clipsPlaying(const engine::World& world);

}  // namespace app
