// Countdown stamps are written by one owner and parsed by another, sometimes years later, and
// their difference decides when a crop ripens: the text form must round-trip exactly, reject
// anything that is not a real date, and the arithmetic must count calendar seconds across month,
// year and leap-day boundaries.

#include "engine/services/LocalTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Unnamed trailing parts default to zero, so at(2024, 3, 1) is midnight exactly.
LocalDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, Ticks fraction = 0) {
  return {y, mo, d, h, mi, s, fraction};
}

TEST(StampTest, RoundTripsEveryField) {
  // Covers zero padding, leap days in an ordinary leap year and in a year divisible by 400, and
  // both ends of the year range isValid accepts.
  const std::vector<std::pair<LocalDateTime, std::string>> cases = {
      {at(2024, 1, 5, 9, 3, 7), "2024-01-05 09:03:07"},
      {at(2024, 2, 29, 23, 59, 59), "2024-02-29 23:59:59"},
      {at(2000, 2, 29, 0, 0, 0), "2000-02-29 00:00:00"},
      {at(1999, 12, 31, 12, 30, 0), "1999-12-31 12:30:00"},
      {at(0, 1, 1), "0000-01-01 00:00:00"},
      {at(9999, 12, 31, 23, 59, 59), "9999-12-31 23:59:59"},
  };
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(formatStamp(time), text);
    const auto parsed = parseStamp(text);
    // Stops the test here on failure, because the next line dereferences the optional.
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(*parsed, time) << text;
  }
}

TEST(StampTest, DropsTheFractionWhenWritten) {
  // One tick short of the next second: rounding would write 08:00:06, dropping writes 08:00:05.
  const LocalDateTime t = at(2024, 3, 1, 8, 0, 5, kTicksPerSecond - 1);
  EXPECT_EQ(formatStamp(t), "2024-03-01 08:00:05");
  EXPECT_EQ(parseStamp(formatStamp(t))->fraction, 0);
}

TEST(StampTest, RejectsTextThatIsNotARealStamp) {
  // The rows fail at different stages of parseStamp. A missing digit or extra space changes the
  // length, 'T' or '/' breaks a separator, "+024" and "1a" keep the right shape but fail in
  // digits, and February 30 or hour 24 is only caught by isValid.
  const std::vector<std::string> bad = {
      "",
      "2023-02-29 10:00:00",  // not a leap year
      "1900-02-29 10:00:00",  // centuries are not leap years unless divisible by 400
      "2024-02-30 10:00:00",
      "2024-04-31 10:00:00",
      "2024-13-01 10:00:00",
      "2024-00-10 10:00:00",
      "2024-01-00 10:00:00",
      "2024-01-05 24:00:00",
      "2024-01-05 10:60:00",
      "2024-01-05 10:00:60",  // no leap seconds in stamps
      "2024-1-05 10:00:00",
      "2024-01-05 9:00:00",
      "2024-01-05T10:00:00",
      "2024/01/05 10:00:00",
      " 2024-01-05 10:00:00",
      "2024-01-05 10:00:00 ",
      "2024-01-05 10:00",
      "2024-01-05 10:00:00.5",
      "+024-01-05 10:00:00",
      "2024-01-05 1a:00:00",
      "1/5/2024 10:00:00 AM",  // another regional form
  };
  for (const auto& text : bad) EXPECT_FALSE(parseStamp(text).has_value()) << '"' << text << '"';
}

// One row of the table below; what is printed when the row fails, so it should tell the rows
// apart.
struct ElapsedCase {
  const char* what;
  LocalDateTime from;
  LocalDateTime to;
  std::int32_t seconds;
};

TEST(ElapsedSecondsTest, CountsCalendarSecondsTruncatedTowardZero) {
  constexpr Ticks kHalf = kTicksPerSecond / 2;
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // Rows with fractions come in both directions, because rounding down and truncating toward zero
  // differ only for negative results: -5.5 seconds must give -5, not -6. The saturating rows lie
  // well past the 32-bit range: 1900 to 2024 is 45,290 days, or 3,913,056,000 seconds, against a
  // maximum of 2,147,483,647. The two "that fits" rows land exactly on the limits, so clamping one
  // second too early would show.
  const std::vector<ElapsedCase> cases = {
      {"same moment", at(2024, 5, 1, 10), at(2024, 5, 1, 10), 0},
      {"one hour", at(2024, 5, 1, 10), at(2024, 5, 1, 11), 3600},
      {"fraction of now dropped", at(2024, 5, 1, 10), at(2024, 5, 1, 10, 0, 5, kHalf), 5},
      {"just under a second is zero", at(2024, 5, 1, 10), at(2024, 5, 1, 10, 0, 0, kTicksPerSecond - 1), 0},
      {"later fraction at the start", at(2024, 5, 1, 10, 0, 0, kHalf), at(2024, 5, 1, 10, 0, 5), 4},
      {"clock set back", at(2024, 5, 1, 11), at(2024, 5, 1, 10), -3600},
      {"negative truncates toward zero", at(2024, 5, 1, 10, 0, 6), at(2024, 5, 1, 10, 0, 0, kHalf), -5},
      {"across midnight", at(2024, 5, 1, 23, 59, 50), at(2024, 5, 2, 0, 0, 10), 20},
      {"across a 30-day month", at(2024, 4, 30, 12), at(2024, 5, 1, 12), 86'400},
      {"across the year", at(2023, 12, 31, 23, 0, 0), at(2024, 1, 1, 1, 0, 0), 7200},
      {"over a leap day", at(2024, 2, 28, 12), at(2024, 3, 1, 12), 2 * 86'400},
      {"over a non-leap February", at(2023, 2, 28, 12), at(2023, 3, 1, 12), 86'400},
      {"a leap year", at(2024, 1, 1), at(2025, 1, 1), 366 * 86'400},
      {"century without leap day", at(2100, 2, 28), at(2100, 3, 1), 86'400},
      {"largest that fits", at(2000, 1, 1), addSeconds(at(2000, 1, 1), kMax), kMax},
      {"decades old stamp saturates", at(1900, 1, 1), at(2024, 1, 1), kMax},
      {"far future stamp saturates", at(2100, 1, 1), at(2024, 1, 1), kMin},
      {"smallest that fits", at(2000, 1, 1), addSeconds(at(2000, 1, 1), kMin), kMin},
  };
  for (const auto& c : cases) EXPECT_EQ(elapsedSeconds(c.from, c.to), c.seconds) << c.what;
}

TEST(AddSecondsTest, CarriesAcrossDaysMonthsAndYears) {
  // The negative rows need floor division: 02:00 less three hours is -3600 seconds into the day,
  // which must become 23:00 on the day before. The row from 1969 crosses day zero, and the last
  // row checks that a shift of zero leaves a fraction of 42 ticks untouched.
  const std::vector<std::tuple<LocalDateTime, std::int64_t, LocalDateTime>> cases = {
      {at(2024, 2, 28, 23, 59, 59), 1, at(2024, 2, 29)},
      {at(2023, 2, 28, 23, 59, 59), 1, at(2023, 3, 1)},
      {at(2024, 12, 31, 23, 0, 0), 3600, at(2025, 1, 1)},
      {at(2024, 1, 1, 2, 0, 0), -3 * 3600, at(2023, 12, 31, 23)},  // a stamp hours in the past
      {at(2024, 3, 1), -86'400, at(2024, 2, 29)},
      {at(1969, 12, 31, 23, 59, 59), 1, at(1970, 1, 1)},
      {at(2024, 7, 15, 6, 30, 0, 42), 0, at(2024, 7, 15, 6, 30, 0, 42)},
  };
  for (const auto& [start, seconds, expected] : cases) {
    // Equality compares all fields, fraction included, though the failure message shows the stamp
    // without it.
    EXPECT_EQ(addSeconds(start, seconds), expected) << formatStamp(start) << " + " << seconds;
  }
}

TEST(AddSecondsTest, AgreesWithDaysFromCivilOverFourCenturies) {
  // Walking day by day from 1800 to 2200 checks the calendar inverse against the forward count
  // over every month length and every kind of leap year.
  LocalDateTime day = at(1800, 1, 1);
  // The range is one full cycle of 146,097 days and starts at negative day numbers, so both signs
  // are exercised.
  for (std::int64_t n = daysFromCivil(1800, 1, 1); n < daysFromCivil(2200, 1, 1); ++n) {
    // Assertions rather than expectations: each day is built from the previous one, so one wrong
    // date would otherwise fail on every later step.
    ASSERT_TRUE(isValid(day)) << formatStamp(day);
    ASSERT_EQ(daysFromCivil(day.year, day.month, day.day), n) << formatStamp(day);
    // Each step goes through civilFromDays, whose result the next pass feeds back to
    // daysFromCivil.
    day = addSeconds(day, 86'400);
  }
  EXPECT_EQ(day, at(2200, 1, 1));
  // Pins the epoch itself. The walk alone would still pass if both conversions were off by the
  // same number of days.
  EXPECT_EQ(daysFromCivil(1970, 1, 1), 0);
}

}  // namespace
}  // namespace engine
