#pragma once

// Balances, levels and experience are 32-bit integers in the save. A sum past the bounds stops
// at them: a rich player's coins never wrap round to a debt, and a level never turns negative.

#include <algorithm>
#include <cstdint>
#include <limits>

inline std::int32_t SaturatingAdd(std::int32_t value, std::int64_t add) {
  const std::int64_t sum = static_cast<std::int64_t>(value) + add;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}
