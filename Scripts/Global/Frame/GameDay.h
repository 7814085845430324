#pragma once

// The game day: a new one begins at 04:00 local time, so a night spent playing past midnight
// still belongs to the evening before. The game date is the local date four hours ago.
//
// The daily reset remembers the game date it last ran on ("saveExitGameDate", "yyyy-MM-dd") and
// runs again as soon as the game date differs, whether the player comes back the next morning, a
// month later on the same day of the month, or only ever plays between midnight and 04:00.
// "saveExitDay" (the day of the month of the last reset) is still written beside it. A save from
// before the game date was kept has only "saveExitDay": the older rule (a different day of the
// month, and 04:00 or later) decides that one time, and the game date is kept from then on.

#include <optional>
#include <string>

#include "engine/services/LocalTime.h"

class GameDay {
 public:
  static constexpr int kFirstHour = 4;

  // What the store says about the last reset.
  struct LastReset {
    int exitDay = 0;                      // "saveExitDay"; 0 when missing
    std::optional<std::string> gameDate;  // "saveExitGameDate"; nothing when missing
  };

  // "yyyy-MM-dd" of the game day that `now` belongs to.
  static std::string DateOf(const engine::LocalDateTime& now);

  // Whether `now` begins a new game day. `last` becomes what the store must hold afterwards: the
  // day and date of this reset when it begins one, and the game date kept from now on in any case.
  static bool Begin(LastReset& last, const engine::LocalDateTime& now);
};
