// Each command and check of the script player, shown failing when it should, on the player's
// own test scene (tests/driver/Resources). The passing side is tests/driver/every_command.play.

#include "apps/driver/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "apps/driver/Script.h"
#include "tests/support/CaseNames.h"

namespace driver {
namespace {

// The player's counts and its printed report are kept together, so a test can check the counts and
// print the report when a check fails.
struct Outcome {
  PlayResult result;
  std::string output;
};

// Runs one script from text to report on a new player. The text is parsed under the name
// case.play, so reports point at lines such as case.play:3, counted from 1 in the string given
// here.
Outcome play(const std::string& script) {
  PlayOptions options;
  options.resourcesDir = MOONPURR_DRIVER_FIXTURE_DIR;
  ParseResult parsed = parseScript(script, "case.play");
  // The fatal ASSERT form needs a void function, so this is an EXPECT. A script that does not
  // parse marks the test as failed, and whatever commands were parsed are still played.
  EXPECT_EQ(parsed.error, "");
  std::ostringstream out;
  ScriptPlayer player(options, out);
  Outcome o;
  o.result = player.play(parsed.commands);
  o.output = out.str();
  return o;
}

// A script that goes wrong in one line, followed by one check that holds.
struct FaultCase {
  const char* label;
  const char* script;
  // Looked for anywhere in the whole output, so it has to be text that the rest of the script does
  // not also print.
  const char* shows;  // part of the report
};

// The newline in front of the added check lets a case's script end without one. Whether that last
// check passed tells the callers if the script went on or stopped; the label and the expected text
// are not used here.
Outcome playThenCheckScene(const FaultCase& c) {
  return play(std::string(c.script) + "\nexpect scene SelectLanguage\n");
}

using FailingCheck = FaultCase;
// The cases run inside a started game. What they have in common is that exactly one line goes
// wrong while the lines around it work.
class FailingCheckTest : public ::testing::TestWithParam<FailingCheck> {};

// Checks (and taps) that fail are counted, reported with file and line, and the script goes on.
TEST_P(FailingCheckTest, ReportsExpectedAndActualAndGoesOn) {
  // The joined script is a temporary string that lives until the end of this full statement, so
  // the pointer from c_str() holds for the whole call. Storing the FaultCase in a variable first
  // would leave it dangling.
  const Outcome o = playThenCheckScene({"", (std::string("start\n") + GetParam().script).c_str(), ""});
  // Exactly one: the setup lines of a case, such as a store or a first tap, must not fail as well.
  EXPECT_EQ(o.result.failed, 1) << o.output;
  EXPECT_FALSE(o.result.stopped) << o.output;
  // The one pass is the added scene check. Setup taps that succeed are not counted, as the
  // no_sound case shows: its tap works and the total is still 1.
  EXPECT_EQ(o.result.passed, 1) << "the script did not go on to its last check\n" << o.output;
  EXPECT_NE(o.output.find("case.play:"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find(GetParam().shows), std::string::npos) << o.output;
}

// Cases with several lines first bring about the state that the last line gets wrong. In
// drag_covered the tap opens the panel that then lies over Ball, and in no_fill two frames pass
// before the key is read. In key_type the stored value is the int 1 and the expected one the
// string "1", so the check fails on the type although the digits agree.
INSTANTIATE_TEST_SUITE_P(
    Checks, FailingCheckTest,
    ::testing::Values(
        FailingCheck{"scene", "expect scene Second", "actual:   SelectLanguage"},
        FailingCheck{"visible", "expect visible Canvas/PanelInfo", "actual:   hidden"},
        FailingCheck{"hidden", "expect hidden Canvas/TextCount", "actual:   visible"},
        FailingCheck{"text_equal", "expect text FixtureBoard.textCount == \"1\"", "actual:   \"0\""},
        FailingCheck{"text_contains", "expect text Canvas/BtnAdd contains \"Buy\"", "expected: contains \"Buy\""},
        FailingCheck{"image", "expect image Canvas/BtnAdd == \"UI/x\"", "actual:   \"UI/btn_Confirm_Active\""},
        FailingCheck{"color", "expect color Canvas/BtnAdd == 0 0 0 255", "actual:   255 255 255 255"},
        FailingCheck{"interactable", "expect interactable Canvas/BtnLocked yes", "actual:   no"},
        FailingCheck{"key_missing_value", "expect key saveCount == 5", "actual:   missing"},
        FailingCheck{"key_present", "store int saveA 1\nexpect key saveA missing", "actual:   1 (int)"},
        FailingCheck{"key_real", "store real saveA 1.5\nexpect key saveA == 1.6", "actual:   1.5 (real)"},
        FailingCheck{"key_type", "store int saveA 1\nexpect key saveA == \"1\"", "actual:   1 (int)"},
        FailingCheck{"static", "expect value FixtureBoard.boolBusy == true", "actual:   false"},
        FailingCheck{"position", "expect position Ball == 0 0 0", "actual:   -6 3.5 0"},
        FailingCheck{"scale", "expect scale Ball == 1 1 1", "actual:   2 2 1"},
        FailingCheck{"sound", "expect sound coin", "actual:   no sound"},
        FailingCheck{"no_sound", "tap FixtureBoard.Btn_Add\nexpect no sound", "actual:   coin"},
        FailingCheck{"music", "expect music on", "actual:   off"},
        FailingCheck{"url", "expect url \"https://moonpurr.example/privacy\"", "no page opened"},
        FailingCheck{"no_url", "tap FixtureBoard.Btn_Page\nexpect no url",
                     "actual:   \"https://moonpurr.example/notice\""},
        FailingCheck{"quit", "expect quit", "still running"},
        FailingCheck{"until", "until Canvas/PanelInfo visible within 0.5", "was not visible within 0.5 s"},
        FailingCheck{"tap_locked", "tap Canvas/BtnLocked", "Canvas/BtnLocked is not interactable"},
        FailingCheck{"tap_covered", "tap Canvas/BtnUnder", "Canvas/BtnUnder is covered by Canvas/Cover"},
        FailingCheck{"tap_hidden", "tap Canvas/PanelInfo/BtnClose", "is hidden"},
        FailingCheck{"no_fill", "ads fill off\ntap FixtureBoard.Btn_Ad\nframes 2\nexpect key saveAd == \"loaded\"",
                     "actual:   \"no fill\" (str)"},
        FailingCheck{"press_hidden", "press Canvas/PanelInfo/BtnClose", "is hidden"},
        FailingCheck{"release_hidden", "release Canvas/PanelInfo/BtnClose", "is hidden"},
        FailingCheck{"drag_covered", "tap FixtureBoard.Btn_TogglePanel\ndrag Ball 0 0",
                     "Ball is covered by Canvas/PanelInfo"}),
    testsupport::ByLabel());

using StoppingCommand = FaultCase;
// Unlike a failed check, these lines leave the player nothing to compare or to tap, so the whole
// run ends there.
class StoppingCommandTest : public ::testing::TestWithParam<StoppingCommand> {};

// Commands that cannot run stop the script: nothing after them runs.
TEST_P(StoppingCommandTest, StopsTheScriptAndSaysWhy) {
  // No start is put in front here, because before_start needs a game that is not running. The
  // cases that need a running game bring their own start.
  const Outcome o = playThenCheckScene(GetParam());
  EXPECT_TRUE(o.result.stopped) << o.output;
  // The added scene check would pass in a running game, so a count of 0 shows that it was not
  // reached.
  EXPECT_EQ(o.result.passed, 0) << "the check after the stop ran:\n" << o.output;
  EXPECT_NE(o.output.find("cannot run"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find(GetParam().shows), std::string::npos) << o.output;
}

// The scripts all have to parse, since play() expects no parse error. The 30th of February
// therefore has the right shape for the parser and is refused when the clock command runs. In
// drag_without_camera the tap on Btn_Camera comes first, because Ball lies in the world and needs
// a camera to have a place on the screen.
INSTANTIATE_TEST_SUITE_P(
    Commands, StoppingCommandTest,
    ::testing::Values(
        StoppingCommand{"before_start", "wait 1", "the game has not started"},
        StoppingCommand{"start_twice", "start\nstart", "already running"},
        StoppingCommand{"no_such_date", "clock 2026-02-30 10:00:00", "is not a date and time"},
        StoppingCommand{"missing_path", "start\ntap Canvas/Nope", "no object at path 'Canvas/Nope'"},
        StoppingCommand{"ambiguous_path", "start\ntap Canvas/List/Row", "names 3 objects"},
        StoppingCommand{"unknown_class", "start\nexpect visible Nobody.panel", "unknown class 'Nobody'"},
        StoppingCommand{"unknown_member", "start\nexpect visible FixtureBoard.panel",
                        "has no field or handler 'panel'"},
        StoppingCommand{"list_without_index", "start\nexpect visible FixtureBoard.rows", "is a list of 3"},
        StoppingCommand{"index_past_end", "start\nexpect visible FixtureBoard.rows[9]", "past the end (3 entries)"},
        StoppingCommand{"ambiguous_handler", "start\ntap FixtureBoard.Btn_Row", "3 buttons run FixtureBoard.Btn_Row"},
        StoppingCommand{"untagged_row", "start\ntap FixtureRow[7].Btn_Pick",
                        "no button runs FixtureRow.Btn_Pick for tag 7"},
        StoppingCommand{"unknown_static", "start\nexpect value FixtureBoard.boolNope == true", "exposes no static"},
        StoppingCommand{"not_a_button", "start\ntap! Canvas/TextCount", "is not a button"},
        StoppingCommand{"no_text", "start\nexpect text Ball == \"x\"", "has no text"},
        StoppingCommand{"drag_without_camera", "start\ntap FixtureBoard.Btn_Camera\ndrag Ball -7 2.8",
                        "Ball is in the world, and no camera"}),
    testsupport::ByLabel());

// A UI drag goes by the canvas, so it runs while the camera is hidden: the list scrolls and the
// button at its bottom, out of reach before, takes the tap after.
TEST(ScriptPlayerTest, AUiDragNeedsNoCamera) {
  const Outcome o = play(
      "start\ntap FixtureBoard.Btn_Camera\ntap FixtureBoard.Btn_Deep\ndrag Canvas/Scroll 560 300\n"
      "tap FixtureBoard.Btn_Deep\nexpect key saveDeep == 1\n");
  // A drag that could not find its place on the screen would stop the script, so this is the check
  // on the drag itself.
  EXPECT_FALSE(o.result.stopped) << o.output;
  EXPECT_EQ(o.result.failed, 1) << o.output;
  EXPECT_NE(o.output.find("case.play:3: FAILED tap FixtureBoard.Btn_Deep"), std::string::npos) << o.output;
  EXPECT_EQ(o.result.passed, 1) << o.output;
}

// Lines that did not come through the parser are checked again before they run: the player
// names the line and stops rather than read arguments that are not there.
TEST(ScriptPlayerTest, ALineThatFitsNoFormStopsTheScriptNamingIt) {
  // The first word becomes the verb and the rest its arguments, the same split that the parser
  // makes.
  struct Case {
    std::vector<Token> words;
    const char* shows;
  };
  // The innermost braces each build one Token from its text. The drag lacks its two numbers, the
  // text check lacks its comparison, and the last case has no arguments at all.
  const Case cases[] = {{{{"jump"}, {"3"}}, "unknown command 'jump'"},
                        {{{"drag"}, {"Ball"}}, "expected: drag TARGET X Y"},
                        {{{"expect"}, {"text"}, {"Canvas/TextCount"}}, "expected: expect text TARGET == \"...\""},
                        {{{"expect"}}, "expect what?"}};
  for (const Case& c : cases) {
    Command line;
    line.file = "hand.play";
    line.line = 2;
    line.verb = c.words[0].text;
    line.args.assign(c.words.begin() + 1, c.words.end());
    line.source = line.verb;
    PlayOptions options;
    options.resourcesDir = MOONPURR_DRIVER_FIXTURE_DIR;
    std::ostringstream out;
    ScriptPlayer player(options, out);
    // Only the start goes through the parser. The second command reaches the player as it was
    // built here, so the player's own check is what has to catch it.
    const PlayResult r = player.play({parseScript("start\n", "hand.play").commands[0], line});
    EXPECT_TRUE(r.stopped) << out.str();
    EXPECT_NE(out.str().find(std::string("hand.play:2: cannot run: ") + c.shows), std::string::npos) << out.str();
  }
}

TEST(ScriptPlayerTest, WithASaveFolderTheGameIsKeptForTheNextRun) {
  const auto dir = std::filesystem::temp_directory_path() / "moonpurr-play-save";
  // A folder left by an earlier run could already hold the key and let the test pass without
  // saving anything.
  std::filesystem::remove_all(dir);
  auto run = [&](const std::string& script) {
    PlayOptions options;
    options.resourcesDir = MOONPURR_DRIVER_FIXTURE_DIR;
    options.saveDir = dir.string();
    std::ostringstream out;
    PlayResult r;
    {
      // The inner block destroys the player before the function returns, so the first run has let
      // go of the save folder when the second one opens it.
      ScriptPlayer player(options, out);
      r = player.play(parseScript(script, "save.play").commands);
    }
    return std::make_pair(r, out.str());
  };
  run("start\ntap FixtureBoard.Btn_Add\n");
  // This script neither starts the game nor taps, so the count of 1 can only come from the folder
  // that the first run filled.
  const auto [result, output] = run("expect key saveCount == 1\n");
  EXPECT_TRUE(result.ok()) << output;
  std::filesystem::remove_all(dir);
}

TEST(ScriptPlayerTest, AForcedDrawOutsideItsRangeStopsTheScriptNamingTheDraw) {
  // The 9 is handed to the draw that the tap sets off, and that draw accepts 0 to 4. The report
  // has to give the range [0, 5), so the script's writer can see which values fit.
  const Outcome o = play("start\nrandom 9\ntap FixtureBoard.Btn_Draw\nexpect scene SelectLanguage\n");
  EXPECT_TRUE(o.result.stopped) << o.output;
  EXPECT_NE(o.output.find("[0, 5)"), std::string::npos) << o.output;
}

// The shipped game without --dev: the words that run a handler by name find no button of the
// developer panel and stop the script; with `dev on` (what --dev gives) the same line runs.
TEST(ScriptPlayerTest, TheDeveloperPanelsHandlersAreOutOfReachWithoutDev) {
  // The language, the coins and the time spent waiting come first, so that the tap on the title's
  // start button has a game to act on. The coins are set to 5 so that a change can be seen later.
  const std::string opening =
      "language en\nstore str saveLanguage \"En\"\nstore int saveMyCoin 5\nstart\nwait 5.2\n"
      "tap TitleManager.Btn_StartGame\n";
  for (const char* line : {"tap! AdminManager.Coin_Add", "tap AdminManager.Btn_OpenAdmin"}) {
    for (const bool developer : {false, true}) {
      PlayOptions options;
      options.resourcesDir = MOONPURR_RESOURCES_DIR;
      const std::string script = opening + std::string(line) + "\n";
      std::ostringstream out;
      ScriptPlayer player(options, out);
      // The line goes in front of everything else, so developer mode is already on when the start
      // command runs.
      const std::string dev = developer ? "dev on\n" : "";
      const PlayResult r = player.play(parseScript(dev + script, "dev.play").commands);
      EXPECT_EQ(r.stopped, !developer) << line << "\n" << out.str();
      if (!developer) {
        EXPECT_NE(out.str().find("no button runs AdminManager."), std::string::npos) << out.str();
        // The message alone would not show that the handler stayed idle; the unchanged 5 coins do.
        EXPECT_EQ(player.store().getInt("saveMyCoin"), 5);
      }
    }
  }
}

}  // namespace
}  // namespace driver
