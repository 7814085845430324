/*
 * Cuts UTF-8 text into runs for the text font or the emoji font. The text is decoded to code
 * points, each is judged together with the one or two after it, and the result is encoded again
 * into the current run. Modifiers and joined parts follow their base picture, so a composed emoji
 * is not split between fonts. Malformed input comes out as U+FFFD instead of stopping the work.
 */
#include "apps/window/FontRuns.h"

#include <algorithm>
#include <array>
#include <utility>

namespace app {
namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kTextSelector = 0xFE0E;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kReplacement = 0xFFFD;

using Range = std::pair<char32_t, char32_t>;

// Needs sorted ranges that do not overlap. It finds the first range starting after `cp` and tests
// the one before it: 0x23EB lands in 23E9 to 23EC, while 0x23ED is past that end and fails.
bool inRanges(char32_t cp, const Range* begin, const Range* end) {
  const Range* it = std::upper_bound(begin, end, cp, [](char32_t v, const Range& r) { return v < r.first; });
  return it != begin && cp <= std::prev(it)->second;
}

// Code points drawn as pictures even without a selector (Unicode's Emoji_Presentation), sorted.
constexpr std::array<Range, 75> kPictureByDefault = {{
    {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},
    {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
    {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},
    {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF}, {0x1F201, 0x1F201}, {0x1F21A, 0x1F21A},
    {0x1F22F, 0x1F22F}, {0x1F232, 0x1F236}, {0x1F238, 0x1F23A}, {0x1F250, 0x1F251}, {0x1F300, 0x1F320},
    {0x1F32D, 0x1F335}, {0x1F337, 0x1F37C}, {0x1F37E, 0x1F393}, {0x1F3A0, 0x1F3CA}, {0x1F3CF, 0x1F3D3},
    {0x1F3E0, 0x1F3F0}, {0x1F3F4, 0x1F3F4}, {0x1F3F8, 0x1F43E}, {0x1F440, 0x1F440}, {0x1F442, 0x1F4FC},
    {0x1F4FF, 0x1F53D}, {0x1F54B, 0x1F54E}, {0x1F550, 0x1F567}, {0x1F57A, 0x1F57A}, {0x1F595, 0x1F596},
    {0x1F5A4, 0x1F5A4}, {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC}, {0x1F6D0, 0x1F6D2},
    {0x1F6D5, 0x1F6D7}, {0x1F6DC, 0x1F6DF}, {0x1F6EB, 0x1F6EC}, {0x1F6F4, 0x1F6FC}, {0x1F7E0, 0x1F7EB},
    {0x1F7F0, 0x1F7F0}, {0x1F90C, 0x1F93A}, {0x1F93C, 0x1F945}, {0x1F947, 0x1F9FF}, {0x1FA70, 0x1FAFF},
}};

// Where symbols that may show either way live: arrows, technical signs, dingbats, the emoji
// planes. Outside these the emoji font has nothing a label needs.
bool mayBePicture(char32_t cp) {
  return cp == 0x00A9 || cp == 0x00AE || (cp >= 0x2000 && cp <= 0x2BFF) || cp == 0x3030 || cp == 0x303D ||
         cp == 0x3297 || cp == 0x3299 || (cp >= 0x1F000 && cp <= 0x1FAFF);
}

bool pictureByDefault(char32_t cp) {
  return inRanges(cp, kPictureByDefault.data(), kPictureByDefault.data() + kPictureByDefault.size());
}

// Digits, # and * are ordinary text unless a keycap mark follows, so splitFontRuns tests them
// before any other rule.
bool isKeycapBase(char32_t cp) { return (cp >= '0' && cp <= '9') || cp == '#' || cp == '*'; }
bool isSkinTone(char32_t cp) { return cp >= 0x1F3FB && cp <= 0x1F3FF; }
// Tag characters follow a flag picture to spell out a region, as in the flag of Scotland.
bool isTag(char32_t cp) { return cp >= 0xE0020 && cp <= 0xE007F; }
bool isSelector(char32_t cp) { return cp == kTextSelector || cp == kEmojiSelector; }

}  // namespace

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // `extra` is the number of continuation bytes the lead byte promises; the lead's remaining low
    // bits start the value.
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      // A continuation byte without a lead, or 0xF8 and above, which cannot begin a character.
      out += kReplacement;
      ++i;
      continue;
    }
    bool ok = true;
    for (std::size_t k = 1; ok && k <= static_cast<std::size_t>(extra); ++k) {
      if (i + k >= s.size()) {
        ok = false;
        break;
      }
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: EA B0 80 goes 0xA, 0x2B0, 0xAC00.
      cp = (cp << 6) | (c & 0x3F);
    }
    // The smallest value that needs each length. C0 80 decodes to 0, below 0x80, so this overlong
    // form is refused; surrogates and values past U+10FFFF are refused as well.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (!ok || cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out += kReplacement;
      // Skips just the lead byte, so whatever follows gets its own chance: E2 82 followed by "A"
      // gives two replacements and keeps the "A".
      ++i;
      continue;
    }
    out += cp;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// The inverse of decodeUtf8: 0x1F431 becomes F0 9F 90 B1. It does not check `cp`, so callers must
// pass a valid code point, as decodeUtf8 yields.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::vector<FontRun> splitFontRuns(std::string_view utf8, const std::function<bool(char32_t)>& textFontHas) {
  const std::u32string cps = decodeUtf8(utf8);
  std::vector<FontRun> runs;
  auto add = [&](char32_t cp, bool emoji) {
    // A new run starts only when the font changes, so neighbouring runs differ in `emoji` and none
    // is empty.
    if (runs.empty() || runs.back().emoji != emoji) runs.push_back({std::string(), emoji});
    appendUtf8(runs.back().text, cp);
  };
  for (std::size_t i = 0; i < cps.size();) {
    const char32_t cp = cps[i];
    // 0 stands for the end of the text and matches none of the tests below.
    const char32_t next = i + 1 < cps.size() ? cps[i + 1] : 0;
    bool emoji = false;
    if (isKeycapBase(cp)) {
      // "1" FE0F 20E3, or "1" 20E3: a keycap picture; a plain digit stays text.
      emoji = next == kKeycap || (next == kEmojiSelector && i + 2 < cps.size() && cps[i + 2] == kKeycap);
    } else if (next == kTextSelector) {
      // Has to come before the default table, so that a text selector can turn a default picture
      // back into a letter-like symbol.
      emoji = false;
    } else if (next == kEmojiSelector) {
      // The selector counts only after a symbol that can be a picture; a letter followed by it
      // stays text.
      emoji = mayBePicture(cp);
    } else if (pictureByDefault(cp)) {
      emoji = true;
    } else if (mayBePicture(cp) && !textFontHas(cp)) {
      // Symbols that can go either way prefer the text font, and use the emoji font only when it
      // lacks the glyph.
      emoji = true;
    }
    if (!emoji) {
      // A selector or joiner on its own draws nothing; it rides along with the text before it.
      add(cp, runs.empty() ? false : (isSelector(cp) || cp == kJoiner) ? runs.back().emoji : false);
      ++i;
      continue;
    }
    add(cp, true);
    ++i;
    // Everything that makes this one picture stays with it.
    while (i < cps.size()) {
      const char32_t c = cps[i];
      if (isSelector(c) || c == kKeycap || isSkinTone(c) || isTag(c)) {
        add(c, true);
        ++i;
      } else if (c == kJoiner && i + 1 < cps.size()) {
        add(c, true);
        // Whatever follows a joiner belongs to the same picture without being judged itself:
        // woman, joiner, frying pan stays together as a cook. A joiner that ends the text is left
        // to the outer loop, which adds it to the same run.
        add(cps[i + 1], true);
        i += 2;
      } else {
        // The next picture is judged afresh, but add() puts it in the same run, so the two halves
        // of a country flag still reach the font together.
        break;
      }
    }
  }
  return runs;
}

}  // namespace app
