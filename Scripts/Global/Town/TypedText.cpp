/*
 * Walks UTF-8 text one character at a time by its lead byte, counting 16-bit units to measure a
 * text or cut it.
 */
#include "Scripts/Global/Town/TypedText.h"

#include <algorithm>

namespace {

// Bytes of the UTF-8 sequence that starts with `lead`; a stray continuation byte stands alone.
int sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

int Utf16Length(std::string_view text) {
  int units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const int bytes = sequenceLength(static_cast<unsigned char>(text[i]));
    units += bytes == 4 ? 2 : 1;
    i += static_cast<std::size_t>(bytes);
  }
  return units;
}

std::string Utf16Prefix(std::string_view text, int units) {
  std::size_t end = 0;
  int taken = 0;
  while (end < text.size()) {
    const int bytes = sequenceLength(static_cast<unsigned char>(text[end]));
    const int width = bytes == 4 ? 2 : 1;
    // With "a" and an emoji and 2 units allowed, 1 + 2 passes the limit, so only "a" is returned.
    if (taken + width > units) break;
    taken += width;
    // Keeps the cut inside the text when its last character is incomplete.
    end = std::min(text.size(), end + static_cast<std::size_t>(bytes));
  }
  return std::string(text.substr(0, end));
}
