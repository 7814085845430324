#pragma once

// Splits a label into the stretches each font draws: the text font (Korean and Latin) and the
// colour emoji font. The text renderer has no font fallback, so this decides it: emoji that show
// as pictures by default, symbols followed by the emoji selector (U+FE0F) and keycaps go to the
// emoji font, together with whatever joins them into one picture (zero-width joiners and the
// code point after each, variation selectors, skin tones, flag tags). Symbols that may be either
// (a star, a heart suit) stay in the text font when it has them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct FontRun {
  std::string text;
  bool emoji = false;
  friend bool operator==(const FontRun&, const FontRun&) = default;
};

// `textFontHas` says whether the text font has a glyph for a code point. Malformed UTF-8 comes
// out as U+FFFD in the text run.
std::vector<FontRun> splitFontRuns(std::string_view utf8, const std::function<bool(char32_t)>& textFontHas);

// The code points of a UTF-8 string (malformed bytes as U+FFFD), and back.
std::u32string decodeUtf8(std::string_view utf8);
void appendUtf8(std::string& out, char32_t cp);

}  // namespace app
