/*
 * Checks the art manifest from three sides: how path patterns match, which look an image gets, and
 * what is said about a manifest that cannot be used. Two parameterised suites run one body each
 * over a table of cases, while a plain test parses a single manifest and queries it through find
 * and sizeOf. Manifests are parsed through a local helper with a fixed file name, which the error
 * suite then expects at the front of each message.
 */
#include "engine/services/ArtManifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/CaseNames.h"

namespace engine {
namespace {

struct GlobCase {
  const char* pattern;
  const char* path;
  bool matches;
  std::vector<std::string> captures;
};

class GlobTest : public ::testing::TestWithParam<GlobCase> {};

TEST_P(GlobTest, MatchesPathsAsTheGameWritesThem) {
  const GlobCase& c = GetParam();
  std::vector<std::string> captures;
  EXPECT_EQ(globMatch(c.pattern, c.path, &captures), c.matches) << c.pattern << " on " << c.path;
  // The captures are compared only for rows that match; what a failed match leaves in the list is
  // not pinned down.
  if (c.matches) {
    EXPECT_EQ(captures, c.captures);
  }
}

// Captures keep the path's own letter case although matching ignores it: "Icon/icon_Mine*" on
// "icon/ICON_MINECOIN" gives "COIN". "I_*_*_*" needs three underscores, so "I_Miu_Sleeping" with
// two fails. The last row has a leading slash and a backslash in the pattern, and neither prevents
// the match.
INSTANTIATE_TEST_SUITE_P(
    Cases, GlobTest,
    ::testing::Values(GlobCase{"Icon/Inventory/I_FI_*", "Icon/Inventory/I_FI_Koi", true, {"Koi"}},
                      // The game writes the icon folder as both "Icon/" and "icon/".
                      GlobCase{"Icon/Mine*", "icon/icon_MineCoin", false, {}},
                      GlobCase{"Icon/icon_Mine*", "icon/ICON_MINECOIN", true, {"COIN"}},
                      GlobCase{"UI/btn_Confirm_Active", "UI/btn_Confirm_Active.png", true, {}},
                      GlobCase{"UI/btn_Confirm_Active", "UI/btn_Confirm_Active_Short", false, {}},
                      // One star stays in its folder; two cross folders.
                      GlobCase{"Icon/*", "Icon/Inventory/I_FI_Koi", false, {}},
                      GlobCase{"Icon/**", "Icon/Inventory/I_FI_Koi", true, {"Inventory/I_FI_Koi"}},
                      GlobCase{"**", "Anything/at/all", true, {"Anything/at/all"}},
                      GlobCase{"Icon/CatAnimation/I_*_*_*",
                               "Icon/CatAnimation/I_Miu_Cloud_Sleeping",
                               true,
                               {"Miu", "Cloud", "Sleeping"}},
                      GlobCase{"Icon/CatAnimation/I_*_*_*", "Icon/CatAnimation/I_Miu_Sleeping", false, {}},
                      GlobCase{"/UI\\panel_*", "UI/panel_Shop", true, {"Shop"}}));

ArtManifest parse(const std::string& json) { return ArtManifest::parse(json, "Art/manifest.json"); }

TEST(ArtManifestTest, TheFirstMatchingEntryWinsAndStylesAreBuiltOn) {
  // The order of the images matters: the BabyShark path also fits the second and third entries,
  // and gets its own emoji only because its entry stands first.
  const ArtManifest m = parse(R"({
    "styles": {
      "icon": {"shape": "rounded", "fill": "#FFF3E0", "size": [128, 128]},
      "fishIcon": {"style": "icon", "emoji": "🐟", "border": "#7FB3C9"}
    },
    "images": [
      {"path": "Icon/Inventory/I_FI_BabyShark", "style": "fishIcon", "emoji": "🦈"},
      {"path": ["Icon/Inventory/I_FI_*", "Obj_Fish/*"], "style": "fishIcon"},
      {"path": "Icon/**", "style": "icon", "glyph": "{name}"},
      {"path": "Npc_Dialogue/*", "shape": "circle", "glyph": "{1}", "size": [512, 640]}
    ]
  })");
  const ArtMatch shark = m.find("Icon/Inventory/I_FI_BabyShark");
  ASSERT_TRUE(shark.listed);
  EXPECT_EQ(shark.style->emoji, "🦈");
  EXPECT_EQ(shark.style->border, Color::fromBytes(0x7F, 0xB3, 0xC9)) << "keys of the style it builds on stay";
  // Comes from two levels down: the entry takes "fishIcon", which takes "icon", where the fill is
  // written.
  EXPECT_EQ(shark.style->fill, Color::fromBytes(0xFF, 0xF3, 0xE0));
  EXPECT_EQ(m.find("obj_fish/FI_Koi").style->emoji, "🐟");
  EXPECT_EQ(m.find("Icon/Inventory/I_FO_Mint").glyph, "I_FO_Mint");
  EXPECT_EQ(m.find("Npc_Dialogue/Claire").glyph, "Claire");
  EXPECT_EQ(m.find("Npc_Dialogue/Claire").style->shape, ArtShape::Circle);

  // The manifest is where sprites get their bounds before the art exists.
  ASSERT_TRUE(m.sizeOf("npc_dialogue/claire").has_value());
  // Asked with the lowercase key a size source receives; 640 is the second number of [512, 640].
  EXPECT_EQ(m.sizeOf("npc_dialogue/claire")->height, 640);
  EXPECT_FALSE(m.sizeOf("sounds/meow").has_value()) << "a path no entry names is not known";
  const ArtMatch unknown = m.find("Sounds/Meow");
  EXPECT_FALSE(unknown.listed);
  // This manifest writes no "fallback", so the glyph comes from the built-in one.
  EXPECT_EQ(unknown.glyph, "Meow") << "the fallback still says what the picture is";
}

struct BadCase {
  const char* label;
  const char* json;
  // A piece of the message, looked for anywhere in it, so a row may leave out the entry's name.
  const char* message;
};

class BadManifestTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadManifestTest, NamesTheEntryAtFault) {
  try {
    parse(GetParam().json);
    FAIL() << "accepted " << GetParam().json;
  } catch (const ArtManifestError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    // rfind from position 0 can only match at the very start, so this tests the prefix.
    EXPECT_EQ(std::string(e.what()).rfind("Art/manifest.json: ", 0), 0u) << e.what();
  }
}

// The typo row puts a valid entry first, so the index in the message must be counted from zero and
// point at the second. The two rows with only "styles" show that styles are checked even when no
// image uses them.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadManifestTest,
    ::testing::Values(
        BadCase{"typo", R"({"images": [{"path": "UI/a"}, {"path": "UI/b", "fil": "#FFFFFF"}]})",
                "images[1] (\"UI/b\"): unknown key 'fil'"},
        BadCase{"colour", R"({"images": [{"path": "UI/a", "fill": "cream"}]})",
                "images[0] (\"UI/a\").fill: \"cream\" is not a colour"},
        BadCase{"shape", R"({"images": [{"path": "UI/a", "shape": "star"}]})", "'star' is not a shape"},
        BadCase{"size", R"({"images": [{"path": "UI/a", "size": [0, 10]}]})", ".size: expects [width, height]"},
        BadCase{"no path", R"({"images": [{"fill": "#FFFFFF"}]})", "images[0]: expects an object with a \"path\""},
        BadCase{"unknown style", R"({"images": [{"path": "UI/a", "style": "pannel"}]})", "no style named 'pannel'"},
        BadCase{"style loop", R"({"styles": {"a": {"style": "b"}, "b": {"style": "a"}}})", "is built on itself"},
        BadCase{"broken style unused", R"({"styles": {"a": {"corner": 2}}})",
                "styles.a.corner: expects a number from 0 to 1"},
        BadCase{"top level", R"({"image": []})", "unknown key 'image'"},
        BadCase{"not JSON", R"({"images": [)", "malformed JSON"}),
    testsupport::ByLabel{});

}  // namespace
}  // namespace engine
