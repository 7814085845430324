/*
 * Runs a table of label texts through parseMarkup and compares the complete list of spans with the
 * expected one. Each case starts from the same base style, and the small style builders below
 * change only what a tag in the text would change. The later cases feed in broken markup and
 * expect it back as plain text in the base style.
 */
#include "apps/window/Markup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/CaseNames.h"

namespace app {

// How a failing case shows its spans (found by the test framework through the type's namespace).
void PrintTo(const MarkupSpan& s, std::ostream* os) {
  *os << "{\"" << s.text << "\" rgba(" << s.style.color.r << "," << s.style.color.g << "," << s.style.color.b << ","
      << s.style.color.a << ") size " << s.style.size << (s.style.bold ? " bold" : "") << "}";
}

namespace {

const engine::Color kInk{0.2f, 0.2f, 0.2f, 1.0f};
// The bytes match the hex digits in the case texts, so D64840 in a tag must give exactly this
// colour.
const engine::Color kRed = engine::Color::fromBytes(0xD6, 0x48, 0x40);
const engine::Color kGrey = engine::Color::fromBytes(0xAE, 0xAE, 0xAE);
const engine::Color kSeeThrough = engine::Color::fromBytes(0x11, 0x22, 0x33, 0x80);

// Serves both as the style handed to the parser and as the expected style of untagged text, so the
// two cannot drift apart.
MarkupStyle base() { return {kInk, 28, false}; }
MarkupStyle colored(engine::Color c, int size = 28, bool bold = false) { return {c, size, bold}; }
MarkupStyle sized(int size, bool bold = false) { return {kInk, size, bold}; }
MarkupStyle bold() { return {kInk, 28, true}; }

struct Case {
  const char* label;
  std::string text;
  // No spans at all for an empty text, rather than one empty span.
  std::vector<MarkupSpan> spans;
};

class MarkupTest : public ::testing::TestWithParam<Case> {};

TEST_P(MarkupTest, ParsesAsTheLabelShowsIt) {
  const Case& c = GetParam();
  // Whole vectors are compared, so text split into two spans of equal style fails even though it
  // would look the same.
  EXPECT_EQ(parseMarkup(c.text, base()), c.spans) << c.text;
}

// In the bad size case both openers are refused, which leaves the two closing tags with nothing to
// end. All the pieces then carry the base style and must come back as one span. In the second
// opener unclosed case the closing tag has already ended the first bold, so the second stays
// visible as text.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupTest,
    ::testing::Values(
        Case{"plain", "Hello, witch!", {{"Hello, witch!", base()}}}, Case{"empty", "", {}},
        // The price labels: "<color=#E7E1D2>" + price + "</color>", both letter cases.
        Case{"colour", "<color=#D64840>Lv. 3</color> left", {{"Lv. 3", colored(kRed)}, {" left", base()}}},
        Case{"lowercase hex", "<color=#aeaeae>500</color>", {{"500", colored(kGrey)}}},
        Case{"colour with alpha", "<color=#11223380>ghost</color>", {{"ghost", colored(kSeeThrough)}}},
        Case{"size and bold",
             "<size=22>small</size> <b>loud</b>",
             {{"small", sized(22)}, {" ", base()}, {"loud", bold()}}},
        // The system message: "<color=#707D1D><size=27>" + title + "</size></color>..." nests.
        Case{"nested",
             "<color=#D64840><size=27>Title</size> (Lv.</color><b>3</b>",
             {{"Title", colored(kRed, 27)}, {" (Lv.", colored(kRed)}, {"3", bold()}}},
        Case{"inner colour wins",
             "<color=#AEAEAE>a<color=#D64840>b</color>c</color>",
             {{"a", colored(kGrey)}, {"b", colored(kRed)}, {"c", colored(kGrey)}}},
        // Closing tags in the other order still end the tags they name.
        Case{"crossed", "<b><size=20>x</b>y</size>", {{"x", sized(20, true)}, {"y", sized(20)}}},
        Case{"line feeds", "one\ntwo\r\nthree\rfour", {{"one\ntwo\nthree\nfour", base()}}},
        Case{"tag around a line feed", "<b>top\nbottom</b>", {{"top\nbottom", bold()}}},
        // Broken markup shows as written, so a mistake in a text is seen, not hidden.
        Case{"never closed", "<b>bold forever", {{"<b>bold forever", base()}}},
        Case{"closed without opening", "done</color>", {{"done</color>", base()}}},
        Case{"second opener unclosed", "<b>a</b><b>b", {{"a", bold()}, {"<b>b", base()}}},
        Case{"not a colour", "<color=red>x</color>", {{"<color=red>x</color>", base()}}},
        Case{"short colour", "<color=#FFF>x</color>", {{"<color=#FFF>x</color>", base()}}},
        Case{"bad size", "<size=big>x</size> <size=0>y</size>", {{"<size=big>x</size> <size=0>y</size>", base()}}},
        Case{"unknown tag", "<i>x</i>", {{"<i>x</i>", base()}}},
        Case{"less-than sign", "3 < 5 <b>ok</b>", {{"3 < 5 ", base()}, {"ok", bold()}}},
        Case{"no closing bracket", "a <b", {{"a <b", base()}}}),
    testsupport::ByLabel{});

}  // namespace
}  // namespace app
