#include "engine/services/VirtualClock.h"

#include <stdexcept>

namespace engine {

VirtualClock::VirtualClock() : VirtualClock(LocalDateTime{2024, 1, 1, 12, 0, 0, 0}) {}

VirtualClock::VirtualClock(const LocalDateTime& start) { set(start); }

LocalDateTime VirtualClock::now() const {
  LocalDateTime t = whole_;
  t.fraction = fraction_;
  return t;
}

void VirtualClock::set(const LocalDateTime& t) {
  if (!isValid(t)) throw std::invalid_argument("the virtual clock cannot be set to " + formatStamp(t));
  whole_ = t;
  whole_.fraction = 0;
  fraction_ = t.fraction;
}

void VirtualClock::jump(std::int64_t seconds) { whole_ = addSeconds(whole_, seconds); }

void VirtualClock::advance(Ticks gameTime) {
  // Whole seconds move the date; the remainder waits for the next frames, so nothing is lost
  // however the frames divide a second.
  Ticks total = fraction_ + gameTime;
  std::int64_t seconds = total / kTicksPerSecond;
  total %= kTicksPerSecond;
  if (total < 0) {
    total += kTicksPerSecond;
    --seconds;
  }
  fraction_ = total;
  if (seconds != 0) jump(seconds);
}

}  // namespace engine
