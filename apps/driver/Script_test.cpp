// The script language's syntax: what parses, and the message for each line that does not.

#include "apps/driver/Script.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace driver {
namespace {

// After C++ has read the literal, the script holds \" and \n as escapes inside the quoted word.
// The first line also ends in a carriage return, which must not end up in a word.
TEST(ScriptParseTest, CommentsStringsAndEscapes) {
  const auto r = parseScript(
      "# a comment\n\nstore str saveName \"Mimi \\\"the cat\\\"\\nline\"  # trailing\r\nwait 0.5\n", "t.play");
  ASSERT_EQ(r.error, "");
  // Fatal, because the lines below index the list. The comment and the blank line give no command.
  ASSERT_EQ(r.commands.size(), 2u);
  EXPECT_EQ(r.commands[0].line, 3);
  // The arguments leave out the verb, so 0 is str, 1 is saveName and 2 is the value.
  EXPECT_EQ(r.commands[0].args[2].text, "Mimi \"the cat\"\nline");
  // The flag is what tells "on" from on after the quotes are gone; the bad lines below rely on it.
  EXPECT_TRUE(r.commands[0].args[2].quoted);
  EXPECT_EQ(r.commands[1].verb, "wait");
}

TEST(ScriptParseTest, AHashInsideAStringIsText) {
  const auto r = parseScript("expect text A == \"#1 cat\"\n", "t.play");
  ASSERT_EQ(r.error, "");
  // The arguments are text, A, == and the string, so the string has index 3. Were the hash taken
  // for a comment, the string would never be closed.
  EXPECT_EQ(r.commands[0].args[3].text, "#1 cat");
}

// The message is a part of the expected error, often the form the line should have had.
struct BadLine {
  const char* line;
  const char* message;
};

class ScriptSyntaxTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptSyntaxTest, BadLinesStopTheScriptBeforeItRunsWithTheirLine) {
  const auto r = parseScript(std::string("start\n") + GetParam().line + "\n", "bad.play");
  EXPECT_NE(r.error.find("bad.play:2: "), std::string::npos) << r.error;
  EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
}

// The cases differ in what is wrong: an unknown word, a missing or extra argument, a bare word
// where a string belongs, or quotes where a bare word belongs, as in mobile "on". Where several
// forms are allowed, as for clock, one case checks that the message lists them together.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptSyntaxTest,
    ::testing::Values(
        BadLine{"jump 3", "unknown command 'jump'"}, BadLine{"store str saveA \"open", "a string is not closed"},
        BadLine{"store str saveA \"a\\tb\"", "unknown escape"}, BadLine{"store int saveA 1.5", "store int KEY V"},
        BadLine{"store str saveA bare", "store str KEY \"V\""}, BadLine{"clock tomorrow", "clock YYYY-MM-DD HH:MM:SS"},
        BadLine{"clock +1.5", "clock +N"}, BadLine{"screen 1280", "screen WxH"},
        BadLine{"mobile maybe", "mobile on|off"}, BadLine{"random", "random V V"},
        BadLine{"random 1 two", "random V V"}, BadLine{"ads fill", "ads fill on|off"}, BadLine{"wait soon", "wait S"},
        BadLine{"frames 1.5", "frames N"}, BadLine{"until A shown within 2", "until TARGET visible|hidden within S"},
        BadLine{"tap", "tap TARGET"}, BadLine{"drag Ball 1", "drag TARGET X Y"},
        BadLine{"drag Ball 1 2 3", "drag TARGET X Y"}, BadLine{"press", "press TARGET"},
        BadLine{"release A B", "release TARGET"}, BadLine{"swipe 0 0 left 0", "swipe X Y DX DY"},
        BadLine{"pinch 0 0 100", "pinch X Y FROM TO"}, BadLine{"scroll 1.5", "scroll N"},
        BadLine{"expect zoom A == wide", "expect zoom TARGET == S"},
        BadLine{"clock 2026-03-01", "clock YYYY-MM-DD HH:MM:SS | clock +N | clock -N"},
        BadLine{"restart now", "expected: restart, with no arguments"},
        BadLine{"expect quit now", "expected: expect quit"}, BadLine{"expect visible", "expect visible|hidden TARGET"},
        BadLine{"mobile \"on\"", "mobile on|off"}, BadLine{"start now", "no arguments"},
        BadLine{"dump everything", "dump | dump store"}, BadLine{"expect", "expect what?"},
        BadLine{"expect smell A", "unknown check 'expect smell'"},
        BadLine{"expect text A = \"x\"", "text TARGET == \"...\""},
        BadLine{"expect text A == bare", "text TARGET == \"...\""},
        BadLine{"expect color A == 1 2 3", "color TARGET == R G B A"},
        BadLine{"expect interactable A maybe", "interactable TARGET yes|no"},
        BadLine{"expect key saveA == bare", "key KEY == V"},
        // Numbers of the right shape that the game cannot hold.
        BadLine{"store int saveA 99999999999", "'99999999999' is out of range"},
        BadLine{"frames 99999999999", "'99999999999' is out of range"},
        BadLine{"wait inf", "'inf' is not a finite number"}, BadLine{"wait nan", "'nan' is not a finite number"},
        BadLine{"wait 1e9", "'1e9' is out of range"}, BadLine{"store real saveA -inf", "'-inf' is not a finite number"},
        BadLine{"random 1 99999999999", "'99999999999' is out of range"},
        BadLine{"screen 99999999999x720", "'99999999999' is out of range"},
        BadLine{"clock +99999999999", "'+99999999999' is out of range"},
        BadLine{"expect key saveA == nan", "'nan' is not a finite number"},
        BadLine{"expect position A == 1 2", "position|scale TARGET == X Y Z"},
        BadLine{"expect music loud", "music on|off"}, BadLine{"expect url bare", "url \"...\""},
        BadLine{"expect no noise", "no sound"}));

// Only a readable file is a script: a folder or a missing file is an error with its name, never
// an empty script that passes.
TEST(ScriptFileTest, AFolderOrAMissingFileIsNoScript) {
  // The system's temporary folder exists wherever the test runs, so the first check meets a real
  // folder and not a missing path.
  const auto folder = std::filesystem::temp_directory_path();
  EXPECT_NE(loadScript(folder.string()).error.find(": not a script file"), std::string::npos);
  const std::string missing = (folder / "moonpurr-no-such.play").string();
  // The whole message is compared here, so it has to begin with the path as it was given.
  EXPECT_EQ(loadScript(missing).error, missing + ": no such script");
}

}  // namespace
}  // namespace driver
