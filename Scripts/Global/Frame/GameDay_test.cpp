// The game day decides when missions, the ad count, the mine and the potion stock renew: a day
// that never begins leaves a player stuck on yesterday's missions for good.

#include "Scripts/Global/Frame/GameDay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Builds a local time from its parts so that a case fits on one line. Minute and second default to
// zero, so at(2024, 3, 5, 4) is exactly 04:00:00.
engine::LocalDateTime at(int year, int month, int day, int hour, int minute = 0, int second = 0) {
  engine::LocalDateTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

struct DateCase {
  const char* name;
  engine::LocalDateTime now;
  const char* gameDate;
};

class GameDayDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(GameDayDate, IsTheLocalDateFourHoursEarlier) { EXPECT_EQ(GameDay::DateOf(GetParam().now), GetParam().gameDate); }

// The cases stand on both sides of 04:00 and where taking off four hours crosses a month or a
// year: 02:00 on 1 March 2024 becomes 22:00 on 29 February. The lambda turns each case name into a
// test name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dates, GameDayDate,
                         ::testing::Values(DateCase{"FourOClockBegins", at(2024, 3, 5, 4), "2024-03-05"},
                                           DateCase{"OneSecondBeforeBelongsToYesterday", at(2024, 3, 5, 3, 59, 59),
                                                    "2024-03-04"},
                                           DateCase{"Midnight", at(2024, 3, 5, 0), "2024-03-04"},
                                           DateCase{"LeapDayAcrossTheMonth", at(2024, 3, 1, 2), "2024-02-29"},
                                           DateCase{"NewYearsNight", at(2024, 1, 1, 1, 30), "2023-12-31"},
                                           DateCase{"LateEvening", at(2024, 12, 31, 23, 59, 59), "2024-12-31"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scene with the daily reset opening at `when`: `resets` says whether it starts a new game day.
struct Visit {
  engine::LocalDateTime when;
  bool resets;
};

// The saved record before the first visit, then the visits in order; each one sees the record the
// visit before it left.
struct VisitCase {
  const char* name;
  GameDay::LastReset before;
  std::vector<Visit> visits;
};

class GameDayBegin : public ::testing::TestWithParam<VisitCase> {};

// Carries one record through all the visits, as the store does between scenes, so a reset on one
// visit has to silence the rest of that game day.
TEST_P(GameDayBegin, StartsEachGameDayOnce) {
  GameDay::LastReset last = GetParam().before;
  for (std::size_t i = 0; i < GetParam().visits.size(); ++i) {
    const Visit& v = GetParam().visits[i];
    // Copied before Begin overwrites `last`: the trace prints the old values, and the day check
    // below needs them when no reset happens.
    const GameDay::LastReset was = last;
    const bool resets = GameDay::Begin(last, v.when);
    SCOPED_TRACE("visit " + std::to_string(i) + " at " + engine::formatStamp(v.when) + ", last game date " +
                 was.gameDate.value_or("(none)") + ", last day " + std::to_string(was.exitDay));
    EXPECT_EQ(resets, v.resets);
    // From the first visit on the game date is kept, whatever the older rule decided.
    EXPECT_EQ(last.gameDate, GameDay::DateOf(v.when));
    // The stored day moves only with a reset, and it is the calendar day, not the game date's: a
    // reset at 01:00 on 7 March stores 7 beside "2024-03-06".
    EXPECT_EQ(last.exitDay, resets ? v.when.day : was.exitDay);
  }
}

const GameDay::LastReset kResetOn5th{5, "2024-03-05"};

// In the last case the saved day 4 differs from 6, but 01:00 is before four, so the older rule
// refuses. The date "2024-03-05" is kept all the same, and the next night's "2024-03-06" differs
// from it and resets. An empty record has day 0, which matches no real day, so a first run by day
// resets at once.
INSTANTIATE_TEST_SUITE_P(
    Visits, GameDayBegin,
    ::testing::Values(
        VisitCase{"At0359TheNextDayNothingHappens", kResetOn5th, {{at(2024, 3, 6, 3, 59), false}}},
        VisitCase{"At0400TheNextDayItResets", kResetOn5th, {{at(2024, 3, 6, 4, 0), true}}},
        VisitCase{"ASecondSceneTheSameGameDayDoesNot",
                  kResetOn5th,
                  {{at(2024, 3, 6, 4, 0), true}, {at(2024, 3, 6, 18, 30), false}, {at(2024, 3, 7, 3, 59, 59), false}}},
        VisitCase{"TheSameDayNumberAMonthLaterResets", kResetOn5th, {{at(2024, 4, 5, 12, 0), true}}},
        VisitCase{"APlayerAt0100OnTwoFollowingNightsGetsTheDayBetween",
                  kResetOn5th,
                  {{at(2024, 3, 6, 1, 0), false}, {at(2024, 3, 7, 1, 0), true}, {at(2024, 3, 7, 2, 0), false}}},
        VisitCase{"AClockSetBackADayResetsAgain", kResetOn5th, {{at(2024, 3, 4, 12, 0), true}}},
        // Without a kept game date the older rule decides the first visit.
        VisitCase{"FirstRunByDay", {}, {{at(2024, 3, 5, 12, 0), true}, {at(2024, 3, 5, 13, 0), false}}},
        VisitCase{
            "FirstRunAtNightWaitsForFourOClock", {}, {{at(2024, 3, 5, 1, 0), false}, {at(2024, 3, 5, 4, 0), true}}},
        VisitCase{"OlderSaveResetEarlierToday",
                  {5, std::nullopt},
                  {{at(2024, 3, 5, 18, 0), false}, {at(2024, 3, 6, 4, 0), true}}},
        VisitCase{"OlderSaveSameDayNumberAMonthLaterWaitsOneDay",
                  {5, std::nullopt},
                  {{at(2024, 4, 5, 12, 0), false}, {at(2024, 4, 6, 4, 0), true}}},
        VisitCase{"OlderSaveOfANightPlayerRenewsTheNextNight",
                  {4, std::nullopt},
                  {{at(2024, 3, 6, 1, 0), false}, {at(2024, 3, 7, 1, 0), true}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
