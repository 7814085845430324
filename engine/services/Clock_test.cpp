// The virtual clock stands in for the device's clock in tests and play scripts: frames advance
// it by game time, and a countdown polled every fixed step must see whole seconds appear at
// exactly the right frame, however the frames divide a second.

#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "engine/services/SystemClock.h"
#include "engine/services/VirtualClock.h"

namespace engine {
namespace {

constexpr LocalDateTime kEvening{2024, 2, 28, 23, 59, 58, 0};

TEST(VirtualClockTest, AdvancingByFramesKeepsTheRemainderExactly) {
  VirtualClock clock(kEvening);
  for (int i = 0; i < 59; ++i) clock.advance(kFrameAt60);
  EXPECT_EQ(clock.now().second, 58) << "59 frames are still short of a second";
  clock.advance(kFrameAt60);
  EXPECT_EQ(clock.now(), (LocalDateTime{2024, 2, 28, 23, 59, 59, 0}));

  // Fixed steps and a stalled frame mixed: 0.02 s * 40 + 1/3 s * 3 = 1.8 s.
  for (int i = 0; i < 40; ++i) clock.advance(kFixedStep);
  for (int i = 0; i < 3; ++i) clock.advance(kMaxFrameDelta);
  EXPECT_EQ(clock.now(), (LocalDateTime{2024, 2, 29, 0, 0, 0, kTicksPerSecond * 8 / 10}));
}

TEST(VirtualClockTest, JumpMovesTheWallClockAndKeepsTheFraction) {
  VirtualClock clock(kEvening);
  clock.advance(kTicksPerSecond / 4);
  clock.jump(-3600);  // the player sets the clock back an hour
  EXPECT_EQ(clock.now(), (LocalDateTime{2024, 2, 28, 22, 59, 58, kTicksPerSecond / 4}));
  clock.jump(2 * 86'400);
  EXPECT_EQ(clock.now().day, 1);
  EXPECT_EQ(clock.now().month, 3);
  EXPECT_EQ(clock.now().hour, 22);
}

TEST(VirtualClockTest, RefusesADateThatDoesNotExist) {
  EXPECT_THROW(VirtualClock(LocalDateTime{2023, 2, 29, 12, 0, 0, 0}), std::invalid_argument);
  VirtualClock clock;
  EXPECT_THROW(clock.set(LocalDateTime{2024, 1, 1, 24, 0, 0, 0}), std::invalid_argument);
}

TEST(ClockTest, SecondsSinceAStampCountsTheClocksFraction) {
  VirtualClock clock(kEvening);
  const std::string stamp = clock.stamp();
  EXPECT_EQ(stamp, "2024-02-28 23:59:58");
  clock.advance(kTicksPerSecond * 3 / 2);
  EXPECT_EQ(clock.secondsSince(stamp), 1);
  clock.jump(-3);  // 1.5 s before the stamp: truncated toward zero
  EXPECT_EQ(clock.secondsSince(stamp), -1);
  EXPECT_FALSE(clock.secondsSince("28.02.2024 23:59:58").has_value());
}

TEST(SystemClockTest, ReadsTheLocalCalendarTime) {
  // Month and year offsets of the C calendar are the usual slip; compare with its own reading.
  const std::time_t before = std::time(nullptr);
  const LocalDateTime now = SystemClock().now();
  std::tm local{};
  localtime_r(&before, &local);
  const LocalDateTime expected{
      local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0};
  ASSERT_TRUE(isValid(now)) << formatStamp(now);
  const auto drift = elapsedSeconds(expected, now);
  EXPECT_GE(drift, 0);
  EXPECT_LE(drift, 2);
}

}  // namespace
}  // namespace engine
