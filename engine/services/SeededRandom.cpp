#include "engine/services/SeededRandom.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

std::string shortest(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

[[noreturn]] void rejectForced(const std::variant<int, float>& value, const char* problem, const std::string& min,
                               const std::string& max) {
  const std::string forced =
      std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value)) : shortest(std::get<float>(value));
  throw ForcedRandomError("forced random value " + forced + " is " + problem + " the draw [" + min + ", " + max + ")");
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) : generator_(seed) {}

int SeededRandom::range(int min, int max) {
  if (max <= min) return min;
  if (!forced_.empty()) {
    const auto value = forced_.front();
    const auto* forced = std::get_if<int>(&value);
    if (forced == nullptr) rejectForced(value, "a real, not an integer for", std::to_string(min), std::to_string(max));
    if (*forced < min || *forced >= max) rejectForced(value, "outside", std::to_string(min), std::to_string(max));
    forced_.pop_front();
    return *forced;
  }
  // Rejection keeps every value equally likely: outputs in the incomplete last block are drawn
  // again rather than folded onto the low values.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  constexpr std::uint64_t kAll = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t limit = kAll - kAll % span;
  std::uint64_t draw = generator_();
  while (draw >= limit) draw = generator_();
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float SeededRandom::range(float min, float max) {
  if (!(max > min)) return min;
  if (!forced_.empty()) {
    const auto value = forced_.front();
    const auto* forced = std::get_if<float>(&value);
    if (forced == nullptr) rejectForced(value, "an integer, not a real for", shortest(min), shortest(max));
    if (!(*forced >= min && *forced < max)) rejectForced(value, "outside", shortest(min), shortest(max));
    forced_.pop_front();
    return *forced;
  }
  // 53 random bits give a uniform real in [0, 1); rounding to float can land on max itself,
  // which the half-open range excludes, so that one case steps down to the largest float below.
  const double unit = static_cast<double>(generator_() >> 11) * 0x1.0p-53;
  const auto value = static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * unit);
  return value < max ? value : std::nextafter(max, min);
}

}  // namespace engine
