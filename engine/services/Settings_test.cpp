// A program's build settings decide things like which ad unit loads and which pages the device
// may open; a typo in the settings file must stop the program at start with the file and key
// named, not surface later as an ad that never loads or a button that opens nothing. These
// tests declare a small set of their own, one key of each kind and a second text and link.

#include "engine/services/Settings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/services/MemoryResources.h"

namespace engine {
namespace {

constexpr std::array<SettingKey, 5> kKeys = {{
    {"adUnit", SettingKind::Text},
    {"keyword", SettingKind::Text},
    {"helpPage", SettingKind::Link},
    {"policyPage", SettingKind::Link},
    {"debugMenu", SettingKind::Flag},
}};

constexpr const char* kGood = R"({
  "adUnit": "unit-7",
  "keyword": "cats",
  "helpPage": "https://example.test/notice",
  "policyPage": "http://example.test/privacy",
  "debugMenu": true
})";

TEST(SettingsTest, ReadsEveryDeclaredSettingAsItsKind) {
  const Settings s = parseSettings(kGood, "settings.json", kKeys);
  EXPECT_EQ(s.text("adUnit"), "unit-7");
  EXPECT_EQ(s.text("keyword"), "cats");
  EXPECT_EQ(s.link("helpPage"), "https://example.test/notice");
  EXPECT_EQ(s.link("policyPage"), "http://example.test/privacy");
  EXPECT_TRUE(s.flag("debugMenu"));
}

struct BadSettings {
  std::string json;
  std::string message;
};

// kGood with one key's text replaced.
std::string withLine(const std::string& from, const std::string& to) {
  std::string json = kGood;
  json.replace(json.find(from), from.size(), to);
  return json;
}

TEST(SettingsTest, ABadFileNamesTheFileAndTheKey) {
  const std::vector<BadSettings> cases = {
      {withLine(R"("keyword": "cats",)", ""), "settings.json: key \"keyword\" is missing"},
      {withLine(R"("unit-7")", "7"), "settings.json: key \"adUnit\" must be a non-empty string"},
      {withLine(R"("unit-7")", R"("")"), "settings.json: key \"adUnit\" must be a non-empty string"},
      {withLine("true", R"("yes")"), "settings.json: key \"debugMenu\" must be true or false"},
      {withLine("https://example.test/notice", "javascript:alert(1)"),
       "settings.json: key \"helpPage\" must be an http or https link"},
      {withLine("http://example.test/privacy", "/home/player/privacy.html"),
       "settings.json: key \"policyPage\" must be an http or https link"},
      {withLine(R"("debugMenu")", R"("debgMenu")"), "settings.json: key \"debugMenu\" is missing"},
      {withLine(R"("debugMenu": true)", R"("debugMenu": true, "unit": "x")"),
       "settings.json: key \"unit\" is not a setting"},
      {"[1, 2]", "settings.json: must hold one JSON object of settings"},
  };
  for (const auto& c : cases) {
    try {
      parseSettings(c.json, "settings.json", kKeys);
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const SettingsError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(SettingsTest, MalformedOrMissingFilesAreErrorsNamingTheFile) {
  MemoryResources broken;
  broken.add("settings.json", R"({"adUnit": "unit-7",)");
  try {
    loadSettings(broken, kKeys);
    FAIL() << "no error";
  } catch (const SettingsError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("settings.json: not valid JSON", 0), 0u) << e.what();
  }

  MemoryResources empty;
  try {
    loadSettings(empty, kKeys);
    FAIL() << "no error";
  } catch (const SettingsError& e) {
    EXPECT_EQ(std::string(e.what()), "settings.json: not found in the resources");
  }
}

// A program that reads a key it never declared, or a link as text, has a bug no file can mend:
// it must not quietly read an empty value.
TEST(SettingsTest, ReadingAnUndeclaredKeyOrAnotherKindIsAnErrorNamingTheKey) {
  Settings s = parseSettings(kGood, "settings.json", kKeys);
  const auto message = [](auto read) {
    try {
      read();
    } catch (const std::logic_error& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([&] { s.text("adunit"); }), "no setting \"adunit\" is declared");
  EXPECT_EQ(message([&] { s.text("helpPage"); }), "the setting \"helpPage\" is a link, not a text");
  EXPECT_EQ(message([&] { s.link("adUnit"); }), "the setting \"adUnit\" is a text, not a link");
  EXPECT_EQ(message([&] { s.flag("keyword"); }), "the setting \"keyword\" is a text, not a flag");
  EXPECT_EQ(message([&] { s.setFlag("helpPage", true); }), "the setting \"helpPage\" is a link, not a flag");
  EXPECT_EQ(message([] { Settings().flag("debugMenu"); }), "no setting \"debugMenu\" is declared");

  const std::array<SettingKey, 2> twice = {{{"debugMenu", SettingKind::Flag}, {"debugMenu", SettingKind::Text}}};
  EXPECT_EQ(message([&] { Settings{twice}; }), "the setting \"debugMenu\" is declared twice");
}

// A run without a settings file (a test's own content) still reads every declared key: empty
// texts and links, flags off until the program turns one on.
TEST(SettingsTest, SettingsWithoutAFileHoldEmptyValues) {
  Settings s(kKeys);
  EXPECT_EQ(s.text("adUnit"), "");
  EXPECT_EQ(s.link("helpPage"), "");
  EXPECT_FALSE(s.flag("debugMenu"));
  s.setFlag("debugMenu", true);
  EXPECT_TRUE(s.flag("debugMenu"));
}

}  // namespace
}  // namespace engine
