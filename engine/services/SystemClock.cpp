#include "engine/services/SystemClock.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace engine {

LocalDateTime SystemClock::now() const {
  timespec real{};
  std::tm local{};
  if (clock_gettime(CLOCK_REALTIME, &real) != 0 || localtime_r(&real.tv_sec, &local) == nullptr) {
    throw std::runtime_error("the system clock cannot be read");
  }
  LocalDateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  // A leap second reads as :60; stamps have no such second, so it counts as the one before.
  t.second = std::min(local.tm_sec, 59);
  t.fraction = ticksFromNanoseconds(real.tv_nsec);
  return t;
}

}  // namespace engine
