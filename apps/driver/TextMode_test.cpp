// The text mode plays the real game from typed lines: numbered buttons named as a player reads
// them, windows that cover what lies under them, figures said with what they count, and a saved
// game that is still there at the next start.

#include "apps/driver/TextMode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "tests/support/CaseNames.h"

namespace driver {
namespace {

class TextModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saveDir = std::filesystem::temp_directory_path() /
              ("moonpurr-text-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(saveDir);
  }
  void TearDown() override { std::filesystem::remove_all(saveDir); }

  std::string play(const std::string& typed, const std::string& resources = MOONPURR_DRIVER_FIXTURE_DIR,
                   const std::string& language = {}, bool developer = false) {
    app::GameOptions options;
    options.resourcesDir = resources;
    options.developer = developer;
    if (!language.empty()) options.language = language;
    options.saveDir = saveDir.string();
    std::istringstream in(typed);
    std::ostringstream out;
    EXPECT_EQ(runTextMode(options, in, out), 0);
    return out.str();
  }

  std::filesystem::path saveDir;
};

TEST_F(TextModeTest, NumbersTapButtonsAndAWindowHidesWhatItCovers) {
  // The ball sits highest on the screen, then the row of Add, Toggle and Later.
  const std::string out = play("2\n3\nback\nquit\n");
  EXPECT_NE(out.find("== SelectLanguage =="), std::string::npos) << out;
  EXPECT_NE(out.find("[1] Ball (in the room)"), std::string::npos) << out;
  EXPECT_NE(out.find("[2] Add"), std::string::npos) << out;
  EXPECT_EQ(out.find("BtnLocked"), std::string::npos) << "a locked button is not offered\n" << out;
  // The count shows without its colour markup once Add was tapped.
  EXPECT_NE(out.find("\n  1\n"), std::string::npos) << out;
  // The info window covers the board: its close button is the only choice.
  const auto window = out.find("Hello, witch!");
  ASSERT_NE(window, std::string::npos) << out;
  EXPECT_NE(out.find("[1] Close", window), std::string::npos) << out;
  // Nor is the count under it read out while it is open.
  const auto screen = out.rfind("== ", window);
  const std::string underWindow = out.substr(screen, out.find("\n>", window) - screen);
  EXPECT_EQ(underWindow.find("\n  1\n"), std::string::npos) << underWindow;
  EXPECT_EQ(out.find("[2] ", window), out.find("[2] Add", window)) << out;
  EXPECT_NE(out.find("Goodbye"), std::string::npos) << out;
}

TEST_F(TextModeTest, TheGameIsSavedForTheNextStart) {
  play("2\n2\nquit\n");
  const std::string again = play("quit\n");
  EXPECT_NE(again.find("\n  2\n"), std::string::npos) << again;
}

TEST_F(TextModeTest, UnknownInputIsAnsweredAndTheGameGoesOn) {
  const std::string out = play("dance\n99\nwait\nwait 0.5\n");
  EXPECT_NE(out.find("Type one of the numbers shown"), std::string::npos) << out;
  EXPECT_NE(out.find("wait how long?"), std::string::npos) << out;
  EXPECT_NE(out.find("Goodbye"), std::string::npos) << "end of input ends the game\n" << out;
}

// Whatever is typed, the game goes on: numbers past any button, past 64 bits, signs, and waits
// that are not a time or would run for days.
TEST_F(TextModeTest, NoLineStopsTheGame) {
  const std::string out = play(
      "123456789012345678901234567890\n-1\n+2\n2x\n\x01\x7f\nwait inf\nwait nan\nwait -3\nwait 1e300\n"
      "wait 99999\n2\nquit\n");
  EXPECT_NE(out.find("Type one of the numbers shown"), std::string::npos) << out;
  EXPECT_NE(out.find("wait how long?"), std::string::npos) << out;
  EXPECT_NE(out.find("\n  1\n"), std::string::npos) << "the game still answers a tap afterwards\n" << out;
  EXPECT_NE(out.find("Goodbye"), std::string::npos) << out;
}

TEST_F(TextModeTest, AGameThatQuitsEndsTheSession) {
  // Quit is the second button of the second row.
  const std::string out = play("6\n");
  EXPECT_NE(out.find("The game has closed."), std::string::npos) << out;
}

TEST_F(TextModeTest, HelpSaysWhatCanBeTyped) {
  const std::string out = play("help\nquit\n");
  const auto asked = out.find("> ");
  ASSERT_NE(asked, std::string::npos) << out;
  EXPECT_NE(out.find("'wait S'", asked), std::string::npos) << out;
  EXPECT_NE(out.find("'back'", asked), std::string::npos) << out;
}

TEST_F(TextModeTest, ButtonsThatLookAlikeSayWhichOneTheyAre) {
  // Each row of the list has a Pick button and the same label.
  const std::string out = play("quit\n");
  for (const char* row : {"] Pick 1\n", "] Pick 2\n", "] Pick 3\n", "] Row 1\n", "] Row 3\n"}) {
    EXPECT_NE(out.find(row), std::string::npos) << row << "\n" << out;
  }
}

// The shipped game, as a new English player meets it: a language, the title, the room.
class ShippedTextModeTest : public TextModeTest {
 protected:
  std::string playShipped(const std::string& typed, const std::string& language = "en", bool developer = false) {
    return play(typed, MOONPURR_RESOURCES_DIR, language, developer);
  }
};

// A player's terminal game offers no developer panel: its button (the "Setting" cog) is there
// only with --dev, and opening it lists the cheats.
TEST_F(ShippedTextModeTest, TheDeveloperPanelIsListedOnlyWithDev) {
  const std::string player = playShipped("2\n3\n1\nquit\n");
  EXPECT_NE(player.find("] Town Map\n"), std::string::npos) << player;
  EXPECT_EQ(player.find("] Setting\n"), std::string::npos) << player;
  std::filesystem::remove_all(saveDir);

  const std::string developer = playShipped("2\n3\n1\n2\nquit\n", "en", true);
  EXPECT_NE(developer.find("] Setting\n"), std::string::npos) << developer;
  EXPECT_NE(developer.find("] Coin Add\n"), std::string::npos) << developer;
}

TEST_F(ShippedTextModeTest, TheRoomSaysWhatItsFiguresCountAndWhereItsButtonsLead) {
  // English, OK, then the first thing typed once the title is up starts the game.
  const std::string out = playShipped("2\n3\n1\nquit\n");
  const auto title = out.find("[1] Tap to start");
  ASSERT_NE(title, std::string::npos) << out;
  const auto room = out.find("Coins 10,000", title);
  ASSERT_NE(room, std::string::npos) << out;
  for (const char* shown : {"Moonstones 100", "Level 1, experience 0/44", "] Achievements\n", "] Witch Farm\n",
                            "] Bag\n", "] Town Map\n"}) {
    EXPECT_NE(out.find(shown, room), std::string::npos) << shown << "\n" << out;
  }
  // Object names and figures on their own say nothing to a player.
  for (const char* unsaid :
       {"BtnStartGame", "btnAchievement", "BtnGoToWitchFarm", "  10,000\n", "  100\n", "  0/44\n", "  Lv\n", "  1\n"}) {
    EXPECT_EQ(out.find(unsaid), std::string::npos) << unsaid << "\n" << out;
  }
}

TEST_F(ShippedTextModeTest, AKoreanPlayerReadsTheCountersInKorean) {
  // A Korean device skips the chooser: the title comes up at once.
  const std::string out = playShipped("1\nquit\n", "ko");
  EXPECT_NE(out.find("코인 10,000"), std::string::npos) << out;
  EXPECT_NE(out.find("문스톤 100"), std::string::npos) << out;
}

// What a player reads while the game moves on by itself, in the order it comes: each line must
// follow the one before it.
struct SeenCase {
  const char* label;
  const char* typed;
  std::vector<const char*> lines;
};

class ShippedTextModeSeen : public ShippedTextModeTest, public ::testing::WithParamInterface<SeenCase> {};

TEST_P(ShippedTextModeSeen, SaysWhatHappensInOrder) {
  const std::string out = playShipped(GetParam().typed);
  std::size_t at = 0;
  for (const char* line : GetParam().lines) {
    const auto found = out.find(std::string(line) + "\n", at);
    ASSERT_NE(found, std::string::npos) << "no line \"" << line << "\" after offset " << at << "\n" << out;
    at = found + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShippedTextModeSeen,
                         ::testing::Values(
                             // English, OK: the black screen, then the logo until the title's button is there.
                             SeenCase{"TheTitleComingUp",
                                      "2\n3\nquit\n",
                                      {"  (Loading...)", "  (The title is coming up...)", "  [1] Tap to start"}},
                             // Start, the town map (past the room's furniture and its cat and home buttons), the town
                             // hall, its locked door: the elder's first page, whole.
                             SeenCase{"ADialogueTypedOut",
                                      "2\n3\n1\n16\n3\n2\nquit\n",
                                      {"  Town Elder: Welcome, young witch! I'm the elder of this little town.",
                                       "  [1] Next"}},
                             // Start, the witch's farm, the field's magic: the witch casts, then the field is ripe.
                             SeenCase{"TheFieldsMagic",
                                      "2\n3\n1\n14\n2\nquit\n",
                                      {"  [2] Using magic", "  (The witch is casting her magic...)", "  [2] Harvest"}}),
                         testsupport::ByLabel{});

}  // namespace
}  // namespace driver
