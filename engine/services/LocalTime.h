#pragma once

// Local wall-clock date-times, as the device shows them, and the one text form every countdown
// stamp is written in: "yyyy-MM-dd HH:mm:ss". A countdown's start is saved as such a stamp and
// compared with the clock every fixed step, so the same formatter and parser serve every writer
// and reader, and a stamp that does not parse is handed back as "no time" for the caller to
// decide, never guessed.
//
// These are civil times: no time zone and no daylight saving. Two of them are subtracted as
// calendar arithmetic, so a wait spanning a daylight-saving change is off by the change, exactly
// as the player's wall clock is.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

namespace engine {

struct LocalDateTime {
  int year = 1970;  // 0 to 9999: stamps have four year digits
  int month = 1;    // 1 to 12
  int day = 1;      // 1 to the month's length
  int hour = 0;
  int minute = 0;
  int second = 0;
  // The part of a second, in [0, kTicksPerSecond). Stamps drop it; the elapsed time counts it.
  Ticks fraction = 0;

  bool operator==(const LocalDateTime&) const = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
// Every field within its range (Feb 29 only in leap years).
bool isValid(const LocalDateTime& t);

// Days from 1970-01-01 to the given proleptic Gregorian date (negative before it).
std::int64_t daysFromCivil(int year, int month, int day);

// The same wall-clock time moved by whole seconds, across days, months and years.
LocalDateTime addSeconds(const LocalDateTime& t, std::int64_t seconds);

// "yyyy-MM-dd HH:mm:ss", fractions of a second dropped.
std::string formatStamp(const LocalDateTime& t);
// The time a stamp names, or nothing when the text is not exactly that form of a real date
// ("2023-02-29 10:00:00", "2024-1-05 10:00:00" and " 2024-01-05 10:00:00" do not parse).
std::optional<LocalDateTime> parseStamp(std::string_view text);

// Whole seconds from `from` to `to`: the real difference truncated toward zero and held within
// the 32-bit range. Negative when `to` is earlier (the clock was set back); nothing clamps it.
std::int32_t elapsedSeconds(const LocalDateTime& from, const LocalDateTime& to);

}  // namespace engine
