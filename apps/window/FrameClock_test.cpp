#include "apps/window/FrameClock.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Counters of the platforms the game runs on: nanoseconds (Linux), 10 MHz (Windows), 24 MHz
// (phones' system timers) and 19.2 MHz.
class FrameClockTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(FrameClockTest, FramesAddUpToTheCounterExactly) {
  const std::uint64_t hz = GetParam();
  FrameClock clock(hz, 1000);
  std::uint64_t now = 1000;
  engine::Ticks total = 0;
  // An hour of frames of a third of a second's sixtieth, each a count the frequency does not divide.
  for (int i = 0; i < 60 * 60 * 60; ++i) {
    now += hz / 60 + static_cast<std::uint64_t>(i % 7);
    total += clock.tick(now);
  }
  EXPECT_EQ(total, FrameClock::toTicks(now - 1000, hz)) << "rounding never drifts";
}

INSTANTIATE_TEST_SUITE_P(Counters, FrameClockTest,
                         ::testing::Values(1'000'000'000ull, 10'000'000ull, 24'000'000ull, 19'200'000ull));

TEST(FrameClockTest, ConvertsWholeSecondsAndLongStalls) {
  EXPECT_EQ(FrameClock::toTicks(1'000'000'000ull, 1'000'000'000ull), engine::kTicksPerSecond);
  EXPECT_EQ(FrameClock::toTicks(16'666'667ull, 1'000'000'000ull), engine::kFrameAt60);
  // A laptop asleep for a day: no overflow.
  const std::uint64_t day = 86'400ull * 1'000'000'000ull;
  EXPECT_EQ(FrameClock::toTicks(day, 1'000'000'000ull), 86'400 * engine::kTicksPerSecond);
}

TEST(FrameClockTest, SinceTickDoesNotMoveTheMark) {
  FrameClock clock(1000, 0);
  EXPECT_EQ(clock.sinceTick(500), engine::kTicksPerSecond / 2);
  EXPECT_EQ(clock.tick(500), engine::kTicksPerSecond / 2);
  EXPECT_EQ(clock.tick(400), 0) << "a counter going backwards is no time";
}

}  // namespace
}  // namespace app
