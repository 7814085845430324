// The command table itself: every form reads, lines land on the form meant for them, and the
// README lists exactly the table's commands.

#include "apps/driver/ScriptCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/driver/Script.h"

namespace driver {
namespace {

TEST(ScriptCommandsTest, EveryFormHasHelpAndADistinctShape) {
  std::vector<std::string> seen;
  for (const ScriptCommand& c : scriptCommands()) {
    const std::string usage = usageOf(c);  // throws on a form the matcher cannot read
    EXPECT_FALSE(c.help.empty()) << usage;
    EXPECT_NE(c.run, nullptr) << usage;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), usage), 0) << usage << " is in the table twice";
    seen.push_back(usage);
  }
}

struct GoodLine {
  const char* line;
  const char* form;  // as the help shows it
};

class ScriptFormTest : public ::testing::TestWithParam<GoodLine> {};

// Lines of one verb reach different forms by their words: the clock's set and jumps, a check's
// two spellings, a repeated value, the placeholder kinds that share a name.
TEST_P(ScriptFormTest, ALineRunsTheFormItFits) {
  const auto r = parseScript(std::string(GetParam().line) + "\n", "good.play");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.commands.size(), 1u);
  const CommandMatch m = matchCommand(r.commands[0]);
  ASSERT_NE(m.command, nullptr) << m.problem;
  EXPECT_EQ(usageOf(*m.command), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptFormTest,
    ::testing::Values(GoodLine{"clock 2026-03-01 09:00:00", "clock YYYY-MM-DD HH:MM:SS"},
                      GoodLine{"clock +3600", "clock +N"}, GoodLine{"clock -60", "clock -N"},
                      GoodLine{"random 4", "random V V ..."}, GoodLine{"random 1 2 3", "random V V ..."},
                      GoodLine{"store real saveA 2", "store real KEY V"}, GoodLine{"dump", "dump"},
                      GoodLine{"dump store", "dump store"}, GoodLine{"tap! Canvas/BtnAdd", "tap! TARGET"},
                      GoodLine{"expect text A contains \"x\"", "expect text TARGET contains \"...\""},
                      GoodLine{"expect key saveA == \"x\"", "expect key KEY == V"},
                      GoodLine{"expect key saveA == -1.5", "expect key KEY == V"},
                      GoodLine{"expect key saveA missing", "expect key KEY missing"},
                      GoodLine{"expect hidden A", "expect visible|hidden TARGET"},
                      GoodLine{"expect no sound", "expect no sound"}));

TEST(ScriptCommandsTest, ABareCheckListsTheChecks) {
  const auto r = parseScript("expect\n", "t.play");
  EXPECT_NE(r.error.find("expect what? (scene, visible, hidden, text, image, color, interactable, key, value, "
                         "position, scale, zoom, sound, no sound, music, url, no url, quit)"),
            std::string::npos)
      << r.error;
}

TEST(ScriptCommandsTest, TheHelpShowsEveryFormWithItsHelp) {
  const std::string help = scriptCommandHelp();
  for (const ScriptCommand& c : scriptCommands()) {
    const auto at = help.find("    " + usageOf(c) + " ");
    ASSERT_NE(at, std::string::npos) << usageOf(c) << " is not in:\n" << help;
    EXPECT_NE(help.find(std::string(c.help).substr(0, 20), at), std::string::npos) << usageOf(c);
  }
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 100u) << line;
}

// The README's list is the table's: when a command changes, paste the expected block over the
// old one.
TEST(ScriptCommandsTest, TheReadmeListsExactlyTheTablesCommands) {
  const auto readme = std::filesystem::path(MOONPURR_RESOURCES_DIR).parent_path() / "README.md";
  std::ifstream in(readme);
  ASSERT_TRUE(in) << "cannot read " << readme;
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  const auto begin = all.find(kReadmeListBegin);
  const auto end = all.find(kReadmeListEnd);
  ASSERT_NE(begin, std::string::npos) << "the README has no line " << kReadmeListBegin;
  ASSERT_NE(end, std::string::npos) << "the README has no line " << kReadmeListEnd;
  const std::string listed = all.substr(begin, end + kReadmeListEnd.size() + 1 - begin);
  EXPECT_EQ(listed, scriptCommandMarkdown()) << "the README's list of script commands should read:\n"
                                             << scriptCommandMarkdown();
}

}  // namespace
}  // namespace driver
