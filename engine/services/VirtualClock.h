#pragma once

// A clock that only moves when told: unit tests and play scripts set it to a date, jump it (the
// player sets the device clock forward or back) and advance it with the game time of each frame.
// Advancing counts ticks, so sixty frames of 1/60 s make exactly one second.

#include <cstdint>

#include "engine/core/Time.h"
#include "engine/services/Clock.h"

namespace engine {

class VirtualClock : public Clock {
 public:
  // Noon of 2024-01-01 unless told otherwise: any fixed date keeps runs repeatable.
  VirtualClock();
  // Throws std::invalid_argument for a date-time that does not exist (Feb 30, 25:00).
  explicit VirtualClock(const LocalDateTime& start);

  LocalDateTime now() const override;

  void set(const LocalDateTime& t);
  // Moves the wall clock by whole seconds; the part of a second already counted stays.
  void jump(std::int64_t seconds);
  void advance(Ticks gameTime);

 private:
  LocalDateTime whole_;  // fraction always 0
  Ticks fraction_ = 0;   // in [0, kTicksPerSecond)
};

}  // namespace engine
