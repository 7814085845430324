// The countdowns decide when a field ripens and when the board hands out new orders. An
// off-by-one in the strict tests shows "60S" for a minute or ripens a field a second early; a
// stamp that cannot be read must not leave a field growing for ever.

#include "Scripts/Global/Frame/Countdown.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "tests/support/FrameTestWorld.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr float kStep = 0.02f;  // the fixed step the poll runs in

struct ReadCase {
  const char* name;
  std::int32_t maxTime;
  std::int32_t totalSeconds;
  float deltaTime;
  const char* text;
  bool complete;
};

class CountdownRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CountdownRead, ShowsTheRemainingTimeAndCompletesBelowOneSecond) {
  const ReadCase& c = GetParam();
  const Countdown::Reading reading = Countdown::Read(c.maxTime, c.totalSeconds, c.deltaTime);
  SCOPED_TRACE("remaining " + std::to_string(reading.remaining));
  EXPECT_EQ(reading.text, c.text);
  EXPECT_EQ(reading.complete, c.complete);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CountdownRead,
    ::testing::Values(ReadCase{"AnHourJustBegun", 3600, 0, kStep, "59M 59S", false},
                      ReadCase{"TwoHoursJustBegun", 7200, 0, kStep, "1H 59M", false},
                      ReadCase{"ExactlyAnHourStillShowsHours", 3600, 0, 0.0f, "1H 0M", false},
                      ReadCase{"ExactlyAMinuteStillShowsMinutes", 60, 0, 0.0f, "1M 0S", false},
                      ReadCase{"SixtyOneLeft", 7200, 7139, kStep, "1M 0S", false},
                      ReadCase{"SixtyLeft", 7200, 7140, kStep, "59S", false},
                      ReadCase{"TwoLeft", 7200, 7198, kStep, "1S", false},
                      ReadCase{"OneLeftCompletesInTheSameStep", 7200, 7199, kStep, "0S", true},
                      ReadCase{"ExactlyOneIsNotYetComplete", 7200, 7199, 0.0f, "1S", false},
                      ReadCase{"NoLengthCompletesAtOnce", 0, 0, kStep, "0S", true},
                      ReadCase{"LongOverdueShowsNegativeSecondsAsItCompletes", 10, 15, kStep, "-5S", true},
                      // Set back an hour, a two-hour field that had run 10 s shows nearly three hours.
                      ReadCase{"ClockSetBackAnHour", 7200, 10 - 3600, kStep, "2H 59M", false},
                      // A stamp decades ahead: the difference does not fit 32 bits and must not wrap.
                      ReadCase{"StampFarInTheFuture", 7200, kMin, kStep, "596523H 14M", false},
                      ReadCase{"StampFarInThePast", 0, kMax, kStep, "-8S", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CountdownText, TheAdWindowWrapsEachFormInItsColour) {
  const std::string open = "<color=#777777>";
  const std::string close = "</color>";
  EXPECT_EQ(Countdown::Read(3600, 0, kStep, open, close).text, "<color=#777777>59M 59S</color>");
  EXPECT_EQ(Countdown::RemainingText(7199.98f, open, close), "<color=#777777>1H 59M</color>");
  EXPECT_EQ(Countdown::RemainingText(59.98f, open, close), "<color=#777777>59S</color>");
}

struct ThresholdCase {
  const char* name;
  std::int32_t maxTime;
  std::int32_t totalSeconds;
  bool reached;
  bool passed;
};

class CountdownThreshold : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(CountdownThreshold, ReachedIncludesTheLastSecondAndPassedDoesNot) {
  const ThresholdCase& c = GetParam();
  EXPECT_EQ(Countdown::Reached(c.maxTime, c.totalSeconds), c.reached);
  EXPECT_EQ(Countdown::Passed(c.maxTime, c.totalSeconds), c.passed);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, CountdownThreshold,
                         ::testing::Values(ThresholdCase{"PetAtItsLength", 600, 600, true, false},
                                           ThresholdCase{"PetOneSecondLater", 600, 601, true, true},
                                           ThresholdCase{"ForestSpotZeroAtTenSeconds", 10, 10, true, false},
                                           ThresholdCase{"ForestSpotZeroAtNine", 10, 9, false, false},
                                           ThresholdCase{"ForestSpotThreeAt190", 190, 190, true, false},
                                           ThresholdCase{"ClockSetFarBack", kMax, kMin, false, false},
                                           ThresholdCase{"DecadesOld", 3600, kMax, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stamps go through the game's store and clock, as the owners use them.
class CountdownStamp : public ::testing::Test {
 protected:
  FrameTestWorld game;
};

TEST_F(CountdownStamp, ACycleBegunNowIsCountedInWholeSecondsFromTheStamp) {
  const Countdown crops("Crops01");
  game.clock.advance(engine::ticksFromSeconds(0.5));  // 12:00:00.5: the stamp drops the half
  crops.Begin();
  EXPECT_EQ(game.store.getString(savekey::ResetTime("Crops01")), "2024-01-01 12:00:00");
  game.clock.advance(engine::ticksFromSeconds(0.4));
  EXPECT_EQ(crops.Elapsed(), 0);
  game.clock.advance(engine::ticksFromSeconds(0.2));
  EXPECT_EQ(crops.Elapsed(), 1);
  game.clock.jump(7200);
  EXPECT_EQ(crops.Elapsed(), 7201);
  // 3598.9 s before the stamp: truncated toward zero, and not clamped.
  game.clock.jump(-3 * 3600);
  EXPECT_EQ(crops.Elapsed(), -3598);
}

// An owner builds its keys once; the store is still read at every step, so the ad skip's
// deletion and the admin panel's old stamp count at once, and twin fields keep apart.
TEST_F(CountdownStamp, AnOwnersCountdownKeepsItsOwnKeysAndReadsTheStoreEachTime) {
  const Countdown witchField("Crops01");
  const Countdown townHallField("Crops02");
  const Countdown pet("FarmPet3");
  EXPECT_EQ(witchField.maxTimeKey(), savekey::MaxTime("Crops01"));
  EXPECT_EQ(townHallField.resetTimeKey(), savekey::ResetTime("Crops02"));
  EXPECT_EQ(pet.maxTimeKey(), savekey::MaxTime(savekey::FarmPetCountdown(3)));
  EXPECT_EQ(pet.resetTimeKey(), savekey::ResetTime(savekey::FarmPetCountdown(3)));

  townHallField.Begin();
  EXPECT_EQ(townHallField.Elapsed(), 0);
  EXPECT_EQ(witchField.Elapsed(), std::nullopt) << "one field's harvest leaves the other's growth alone";
  game.store.setInt(savekey::MaxTime("Crops02"), 3600);
  EXPECT_EQ(townHallField.MaxTime(), 3600);
  EXPECT_EQ(witchField.MaxTime(), 0);

  int totalSeconds = 42;
  game.store.setString(savekey::ResetTime("Crops02"), "2024-01-01 09:00:00");
  EXPECT_TRUE(townHallField.ReadElapsed(totalSeconds));
  EXPECT_EQ(totalSeconds, 3 * 3600);
  game.store.deleteKey(savekey::ResetTime("Crops02"));
  EXPECT_FALSE(townHallField.ReadElapsed(totalSeconds));
  EXPECT_EQ(totalSeconds, 3 * 3600) << "no stamp leaves the last reading as it was";
}

TEST_F(CountdownStamp, AStampTooOldForThirtyTwoBitsSaturates) {
  game.store.setString(savekey::ResetTime("Order"), "1900-01-01 00:00:00");
  EXPECT_EQ(Countdown::Elapsed("Order"), kMax);
}

TEST_F(CountdownStamp, MaximumsAreReadFromTheStoreAndMissingOnesAreZero) {
  game.store.setInt(savekey::MaxTime("Order"), 10800);
  EXPECT_EQ(Countdown::MaxTime("Order"), 10800);
  EXPECT_EQ(Countdown::MaxTime("Crops02"), 0);
}

class CountdownUnreadableStamp : public ::testing::TestWithParam<const char*> {};

TEST_P(CountdownUnreadableStamp, ReadsAsNoStamp) {
  FrameTestWorld game;
  game.store.setString(savekey::ResetTime("Crops02"), GetParam());
  EXPECT_EQ(Countdown::Elapsed("Crops02"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Stamps, CountdownUnreadableStamp,
                         ::testing::Values("", "yesterday", "2024-02-30 10:00:00", "2024-01-05 10:00",
                                           "1/5/2024 10:00:00 AM", "2024/01/05 10:00:00", " 2024-01-05 10:00:00"));

TEST_F(CountdownStamp, AMissingStampReadsAsNoStamp) { EXPECT_EQ(Countdown("Owl").Elapsed(), std::nullopt); }

}  // namespace
