// The text mode plays the real game from typed lines: numbered buttons, windows that cover what
// lies under them, and a saved game that is still there at the next start.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "apps/driver/TextMode.h"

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

  std::string play(const std::string& typed) {
    app::GameOptions options;
    options.resourcesDir = MOONPURR_DRIVER_FIXTURE_DIR;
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
  EXPECT_NE(out.find("[1] BtnClose", window), std::string::npos) << out;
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

TEST_F(TextModeTest, AGameThatQuitsEndsTheSession) {
  // Quit is the second button of the second row.
  const std::string out = play("6\n");
  EXPECT_NE(out.find("The game has closed."), std::string::npos) << out;
}

}  // namespace
}  // namespace driver
