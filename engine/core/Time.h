#pragma once

// Game time is counted in integer ticks so that frames of 1/60 s and fixed steps of 0.02 s add up
// exactly: 600,000,000 ticks a second makes both whole numbers, and a day of frames never drifts.

#include <cmath>
#include <cstdint>

namespace engine {

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 600'000'000;
inline constexpr Ticks kFixedStep = kTicksPerSecond / 50;     // 0.02 s
inline constexpr Ticks kFrameAt60 = kTicksPerSecond / 60;     // one frame of the headless driver
inline constexpr Ticks kMaxFrameDelta = kTicksPerSecond / 3;  // a stalled frame counts as 1/3 s

inline constexpr Ticks ticksFromSeconds(double seconds) {
  return static_cast<Ticks>(seconds * static_cast<double>(kTicksPerSecond) + (seconds >= 0 ? 0.5 : -0.5));
}
inline constexpr double secondsFromTicks(Ticks ticks) {
  return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}
inline constexpr Ticks ticksFromNanoseconds(std::int64_t ns) { return ns * 3 / 5; }

}  // namespace engine
