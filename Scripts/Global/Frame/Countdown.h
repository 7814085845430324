#pragma once

// Every timed thing in the game (the fields, the owl, the witch pot, the order board, the pub
// gifts, the ad cool-downs) waits on the device's wall clock, so the wait goes on while the game
// is closed. Each wait is a countdown named N: its length in whole seconds under
// "save" + N + "MaxTime" (copied from the tables at the title) and the moment its current cycle
// began under "save" + N + "ResetTime", as a clock stamp. Nothing ticks in the background: the
// owner works the elapsed time out from the stamp when its scene starts and at every fixed step
// while it runs.
//
// The owners keep their own `maxTime`, `totalSeconds` and `timerActive` and their own
// `ResetTime`, `TimeSetting` and `Timer`; this is what those operations share, so that the
// board, the fields and the ads agree to the second on when a wait is over. An owner holds one
// Countdown for its name: the two keys are spelled once, when the owner is made, not at each of
// the fifty fixed steps a second. The stamp itself is read afresh at every step, so a stamp the
// ad skip deletes or the admin panel rewrites counts at the owner's next step.
//
// A stamp that is not a stamp (the store was edited, or an older save wrote another form) reads
// as no stamp at all: each owner then does what it does for a cycle that never began (a field is
// ripe, the orders start afresh), so no player waits for ever on a time that cannot be read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class Countdown {
 public:
  explicit Countdown(std::string_view name);

  const std::string& maxTimeKey() const { return maxTimeKey_; }
  const std::string& resetTimeKey() const { return resetTimeKey_; }

  // The countdown's length; 0 when the title has not copied it yet, which completes at once.
  std::int32_t MaxTime() const;
  // A new cycle begins now: the stamp of this moment, whole seconds, replaces the old one.
  void Begin() const;
  // Whole seconds since the cycle began, or nothing when no readable stamp is saved. Negative
  // while the device clock stands before the stamp (it was set back); held within 32 bits.
  std::optional<std::int32_t> Elapsed() const;
  // What every owner's `TimeSetting` does: the elapsed seconds into `totalSeconds`, or false
  // (and `totalSeconds` as it was) when no readable stamp is saved.
  bool ReadElapsed(int& totalSeconds) const;

  // For the readers that look once when their scene starts (the town map's marks, the order
  // board's icon) rather than every step.
  static std::int32_t MaxTime(std::string_view name);
  static std::optional<std::int32_t> Elapsed(std::string_view name);

  // One reading of a countdown that shows its remaining time.
  struct Reading {
    // What is left, less this step's duration: the tests below are strict comparisons on it.
    float remaining = 0.0f;
    std::string text;
    // Under one second left: the owner's completion runs in the same call.
    bool complete = false;
  };
  // `deltaTime` is the duration of the frame, or of the fixed step when the poll calls. Hours
  // and minutes show until less than an hour is left, then minutes and seconds, then seconds
  // alone under a minute ("1H 59M", "59M 59S", "59S"). The ad window wraps each text in its own
  // colour, hence the prefix and suffix.
  static Reading Read(std::int32_t maxTime, std::int32_t totalSeconds, float deltaTime, std::string_view prefix = {},
                      std::string_view suffix = {});
  static std::string RemainingText(float remaining, std::string_view prefix = {}, std::string_view suffix = {});
  // What a displayed countdown's `Timer` does once `TimeSetting` has read the stamp: the
  // remaining time into `textTimer`, and true when the owner's completion is due.
  static bool ShowRemaining(const engine::Ref<engine::Text>& textTimer, std::int32_t maxTime, std::int32_t totalSeconds,
                            float deltaTime);

  // For waits that show no time. Some are over once the whole length has passed...
  static bool Reached(std::int32_t maxTime, std::int32_t totalSeconds);
  // ...and some only once it has been passed by a second or more (a pet of 600 s is ready at 601).
  static bool Passed(std::int32_t maxTime, std::int32_t totalSeconds);

 private:
  std::string maxTimeKey_;
  std::string resetTimeKey_;
};
