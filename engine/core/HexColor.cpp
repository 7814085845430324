/*
 * Turns hex colour text into a Color, giving nullopt for a wrong length, a missing '#' or a
 * non-hex digit.
 */
#include "engine/core/HexColor.h"

#include <cstdint>

namespace engine {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> parseHexColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::uint8_t bytes[4] = {255, 255, 255, 255};
  for (std::size_t i = 1; i < text.size(); i += 2) {
    const int hi = hexDigit(text[i]);
    const int lo = hexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // i runs 1, 3, 5, 7, so i / 2 gives bytes 0 to 3; "E7" becomes 14 * 16 + 7 = 231.
    bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace engine
