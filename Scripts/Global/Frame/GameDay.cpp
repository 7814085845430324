/*
 * Shifts the clock back by `kFirstHour` hours to name the game day, then compares that with the
 * last reset.
 */
#include "Scripts/Global/Frame/GameDay.h"

#include <cstdio>

std::string GameDay::DateOf(const engine::LocalDateTime& now) {
  const engine::LocalDateTime t = engine::addSeconds(now, -static_cast<std::int64_t>(kFirstHour) * 3600);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
  return text;
}

bool GameDay::Begin(LastReset& last, const engine::LocalDateTime& now) {
  const std::string today = DateOf(now);
  // The hour test belongs only to the branch without a date; otherwise DateOf's shift already
  // covers it.
  const bool begins = last.gameDate ? *last.gameDate != today : last.exitDay != now.day && now.hour >= kFirstHour;
  last.gameDate = today;
  if (begins) last.exitDay = now.day;
  return begins;
}
