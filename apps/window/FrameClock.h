#pragma once

// Frame durations from SDL's performance counter, in the engine's integer ticks. The counter's
// frequency is whatever the platform has (nanoseconds on Linux, something else on a phone);
// converting each frame's count exactly keeps a long session from drifting.

#include <cstdint>

#include "engine/core/Time.h"

namespace app {

class FrameClock {
 public:
  FrameClock(std::uint64_t frequency, std::uint64_t start) : frequency_(frequency), last_(start) {}

  // The time since the previous tick (or the start), moving the mark to `now`.
  engine::Ticks tick(std::uint64_t now);
  // The time since the previous tick, leaving the mark where it is.
  engine::Ticks sinceTick(std::uint64_t now) const;

  // `counts` of a counter running at `frequency` a second, in ticks, rounded down.
  static engine::Ticks toTicks(std::uint64_t counts, std::uint64_t frequency);

 private:
  std::uint64_t frequency_;
  std::uint64_t last_;
  // What rounding down left over, carried to the next frame so that frames add up exactly.
  std::uint64_t remainder_ = 0;
};

}  // namespace app
