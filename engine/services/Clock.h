#pragma once

// The device's local date and time. Countdowns (crops, the owl, brews, ad cool-downs) run on it,
// so they go on while the game is closed; the game day and night read its day and hour.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/LocalTime.h"

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime now() const = 0;

  // The stamp of this moment, as a countdown saves it when a cycle begins.
  std::string stamp() const { return formatStamp(now()); }
  // Whole seconds since a saved stamp (negative when the clock was set back), or nothing when
  // the text is not a stamp.
  std::optional<std::int32_t> secondsSince(std::string_view savedStamp) const {
    const auto start = parseStamp(savedStamp);
    if (!start) return std::nullopt;
    return elapsedSeconds(*start, now());
  }
};

}  // namespace engine
