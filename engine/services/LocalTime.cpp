/*
 * Converts between calendar date-times, second counts and text stamps. A date becomes a signed day
 * number from 1970-01-01, on which shifts and differences are plain integer arithmetic, and
 * civilFromDays turns the result back into a date. Years are counted from March inside both
 * conversions, so a leap day falls at the end of its year. The arithmetic does not validate its
 * input; parseStamp does, through isValid.
 */
#include "engine/services/LocalTime.h"

#include <cstdio>
#include <limits>

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

// Rounds toward negative infinity where C++ division rounds toward zero. One second before 1970 is
// -1: -1 / 86400 gives 0, corrected to day -1, which leaves second 86399, or 23:59:59.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t secondsSinceEpoch(const LocalDateTime& t) {
  return daysFromCivil(t.year, t.month, t.day) * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second;
}

struct CivilDate {
  int year;
  int month;
  int day;
};

// The inverse of daysFromCivil (the same era-of-400-years arithmetic).
CivilDate civilFromDays(std::int64_t days) {
  // Moves day 0 from 1970-01-01 to 0000-03-01, the start of an era of 146,097 days.
  days += 719'468;
  const std::int64_t era = floorDiv(days, 146'097);
  const std::int64_t dayOfEra = days - era * 146'097;
  // Takes out the leap days before dividing by 365. For 1970-01-01, dayOfEra is 135080, so (135080
  // - 92 + 3 - 0) / 365 gives year 369 of era 4.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // March is 0
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  // January and February close the March-based year, so they belong to the next calendar year: 369
  // + 1600 + 1 = 1970.
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// Reads `count` ASCII digits at `pos`; nothing when any of them is not a digit.
std::optional<int> digits(std::string_view text, std::size_t pos, std::size_t count) {
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && isLeapYear(year)) return 29;
  // Needs a month from 1 to 12, since it indexes the table directly.
  return kLengths[month - 1];
}

bool isValid(const LocalDateTime& t) {
  // The month range is tested before daysInMonth is called, which keeps its table index in bounds.
  return t.year >= 0 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= daysInMonth(t.year, t.month) && t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 &&
         t.second >= 0 && t.second < 60 && t.fraction >= 0 && t.fraction < kTicksPerSecond;
}

std::int64_t daysFromCivil(int year, int month, int day) {
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yearOfEra = y - era * 400;
  // (153 * m + 2) / 5 gives the days before month m counted from March: 0, 31, 61, 92 and so on.
  const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146'097 + dayOfEra - 719'468;
}

LocalDateTime addSeconds(const LocalDateTime& t, std::int64_t seconds) {
  const std::int64_t total = secondsSinceEpoch(t) + seconds;
  const std::int64_t days = floorDiv(total, kSecondsPerDay);
  const auto secondOfDay = static_cast<int>(total - days * kSecondsPerDay);
  const CivilDate date = civilFromDays(days);
  // Whole seconds cannot change the fraction, so it is carried over.
  return {date.year, date.month, date.day, secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60, t.fraction};
}

std::string formatStamp(const LocalDateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

std::optional<LocalDateTime> parseStamp(std::string_view text) {
  // yyyy-MM-dd HH:mm:ss
  // 0123456789012345678
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  const auto year = digits(text, 0, 4);
  const auto month = digits(text, 5, 2);
  const auto day = digits(text, 8, 2);
  const auto hour = digits(text, 11, 2);
  const auto minute = digits(text, 14, 2);
  const auto second = digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  const LocalDateTime t{*year, *month, *day, *hour, *minute, *second, 0};
  if (!isValid(t)) return std::nullopt;
  return t;
}

std::int32_t elapsedSeconds(const LocalDateTime& from, const LocalDateTime& to) {
  // Whole seconds and the fraction are kept apart so the truncation is exact: the fraction
  // difference lies strictly between -1 and 1 second, so it can only pull a non-zero whole
  // count one step toward zero.
  std::int64_t whole = secondsSinceEpoch(to) - secondsSinceEpoch(from);
  const Ticks fraction = to.fraction - from.fraction;
  // From 10:00:00.5 to 10:00:05, whole is 5 and the fraction negative, giving 4. A count lowered
  // to 0 here cannot satisfy the next test.
  if (whole > 0 && fraction < 0) --whole;
  if (whole < 0 && fraction > 0) ++whole;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  // Clamped while still 64-bit, since the cast alone would not preserve an out-of-range value.
  if (whole > kMax) return static_cast<std::int32_t>(kMax);
  if (whole < kMin) return static_cast<std::int32_t>(kMin);
  return static_cast<std::int32_t>(whole);
}

}  // namespace engine
