#include "apps/window/FontRuns.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/CaseNames.h"

namespace app {

// How a failing case shows its spans (found by the test framework through the type's namespace).
void PrintTo(const FontRun& r, std::ostream* os) { *os << (r.emoji ? "emoji{" : "text{") << r.text << "}"; }

namespace {

// The text font of these cases has the star and the heart suit but no dingbat check mark.
bool textFont(char32_t cp) { return cp != 0x2714 && cp != 0x2764; }

struct Case {
  const char* label;
  std::string text;
  std::vector<FontRun> runs;
};

class FontRunsTest : public ::testing::TestWithParam<Case> {};

TEST_P(FontRunsTest, SplitsBetweenTheTextAndEmojiFonts) {
  EXPECT_EQ(splitFontRuns(GetParam().text, textFont), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontRunsTest,
    ::testing::Values(
        Case{"Latin", "Hello", {{"Hello", false}}},
        Case{"Korean", "\uC548\uB155 \uB9C8\uB140\uB2D8", {{"\uC548\uB155 \uB9C8\uB140\uB2D8", false}}},
        Case{"emoji between words", "I 🐟 you", {{"I ", false}, {"🐟", true}, {" you", false}}},
        Case{"emoji side by side", "🐟✨", {{"🐟✨", true}}},
        // One picture each: the joiner, the person after it and the selector stay together.
        Case{"joined family", "a👨‍👩‍👧b", {{"a", false}, {"👨‍👩‍👧", true}, {"b", false}}},
        Case{"skin tone", "👋🏽!", {{"👋🏽", true}, {"!", false}}}, Case{"flag", "🇰🇷", {{"🇰🇷", true}}},
        Case{"keycap", "1️⃣ 2", {{"1️⃣", true}, {" 2", false}}},
        Case{"plain digits stay text", "#1 *", {{"#1 *", false}}},
        // Symbols that may be either: the selector asks for the picture, else the text font's.
        Case{"star as text", "★ rare", {{"★ rare", false}}},
        Case{"heart suit with selector", "♥️", {{"♥️", true}}},
        Case{"picture forced to text", "☕︎", {{"☕︎", false}}}, Case{"picture by default", "☕", {{"☕", true}}},
        // A symbol the text font lacks goes to the emoji font rather than showing a box.
        Case{"missing from the text font", "✔ done", {{"✔", true}, {" done", false}}},
        Case{"broken bytes",
             std::string("a\xFF") + "b",
             {{"a\xEF\xBF\xBD"
               "b",
               false}}}),
    testsupport::ByLabel{});

TEST(Utf8Test, RoundTripsEveryPlane) {
  const std::u32string cps = {U'a', U'\u00E9', U'\uD55C', U'\U0001F41F', U'\U0010FFFF'};
  std::string utf8;
  for (char32_t cp : cps) appendUtf8(utf8, cp);
  EXPECT_EQ(decodeUtf8(utf8), cps);
}

TEST(Utf8Test, MalformedSequencesBecomeReplacementCharacters) {
  // A cut-off sequence, an overlong '/', and an encoded surrogate.
  EXPECT_EQ(decodeUtf8("\xED\x95"), U"\uFFFD\uFFFD");
  EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
  EXPECT_EQ(decodeUtf8("\xED\xA0\x80z"), U"\uFFFD\uFFFD\uFFFDz");
}

}  // namespace
}  // namespace app
