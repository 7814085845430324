#include "Scripts/Global/Progress/NumberFormat.h"

#include <cstddef>

namespace NumberFormat {

std::string N0(std::int64_t value) {
  // Through the unsigned magnitude, so that the most negative 64-bit value has one too.
  const bool negative = value < 0;
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out = negative ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace NumberFormat
