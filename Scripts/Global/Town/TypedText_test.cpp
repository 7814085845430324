// A dialogue page types out in the phone's 16-bit character units: a wrong count would end a
// Korean page early or late, and a cut through a character's bytes would draw garbage for a
// frame.

#include "Scripts/Global/Town/TypedText.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/CaseNames.h"

namespace {

struct PrefixCase {
  const char* label;
  std::string text;
  int units;
  std::string shown;
};

class TypedTextPrefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(TypedTextPrefix, CutsWholeCharacters) {
  EXPECT_EQ(Utf16Prefix(GetParam().text, GetParam().units), GetParam().shown);
}

// "안녕" is two syllables of three bytes each; the cat face is one character of two units.
const std::string kHello = "\xEC\x95\x88\xEB\x85\x95";
const std::string kCat = "\xF0\x9F\x90\xB1";

INSTANTIATE_TEST_SUITE_P(Pages, TypedTextPrefix,
                         ::testing::Values(PrefixCase{"NothingYet", "Hello", 0, ""},
                                           PrefixCase{"Latin", "Hello", 3, "Hel"},
                                           PrefixCase{"PastTheEndIsTheWholePage", "Hello", 9, "Hello"},
                                           PrefixCase{"OneSyllable", kHello, 1, "\xEC\x95\x88"},
                                           PrefixCase{"BothSyllables", kHello, 2, kHello},
                                           PrefixCase{"HalfAnEmojiWaits", "a" + kCat + "b", 2, "a"},
                                           PrefixCase{"WholeEmoji", "a" + kCat + "b", 3, "a" + kCat},
                                           PrefixCase{"AfterTheEmoji", "a" + kCat + "b", 4, "a" + kCat + "b"}),
                         testsupport::ByLabel());

TEST(TypedTextLength, CountsSixteenBitUnits) {
  EXPECT_EQ(Utf16Length(""), 0);
  EXPECT_EQ(Utf16Length("Hello"), 5);
  EXPECT_EQ(Utf16Length(kHello + "!"), 3);
  EXPECT_EQ(Utf16Length("a" + kCat + "b"), 4);
}

}  // namespace
