// The build settings decide which ad unit loads and which pages the device may open; a typo in
// settings.json must stop the game at start with the file and key named, not surface later as an
// ad that never loads or a button that opens nothing.

#include "engine/services/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/FileResources.h"
#include "engine/services/MemoryResources.h"

namespace engine {
namespace {

constexpr const char* kGood = R"({
  "rewardedAdUnit": "unit-7",
  "adRequestKeyword": "cats",
  "noticeLink": "https://example.test/notice",
  "privacyLink": "http://example.test/privacy",
  "developerPanel": true
})";

TEST(SettingsTest, ReadsEverySetting) {
  const Settings s = parseSettings(kGood, "settings.json");
  EXPECT_EQ(s.rewardedAdUnit, "unit-7");
  EXPECT_EQ(s.adRequestKeyword, "cats");
  EXPECT_EQ(s.noticeLink, "https://example.test/notice");
  EXPECT_EQ(s.privacyLink, "http://example.test/privacy");
  EXPECT_TRUE(s.developerPanel);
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
      {withLine(R"("adRequestKeyword": "cats",)", ""), "settings.json: key \"adRequestKeyword\" is missing"},
      {withLine(R"("unit-7")", "7"), "settings.json: key \"rewardedAdUnit\" must be a non-empty string"},
      {withLine(R"("unit-7")", R"("")"), "settings.json: key \"rewardedAdUnit\" must be a non-empty string"},
      {withLine("true", R"("yes")"), "settings.json: key \"developerPanel\" must be true or false"},
      {withLine("https://example.test/notice", "javascript:alert(1)"),
       "settings.json: key \"noticeLink\" must be an http or https link"},
      {withLine("http://example.test/privacy", "/home/player/privacy.html"),
       "settings.json: key \"privacyLink\" must be an http or https link"},
      {withLine(R"("developerPanel")", R"("devloperPanel")"), "settings.json: key \"developerPanel\" is missing"},
      {withLine(R"("developerPanel": true)", R"("developerPanel": true, "adUnit": "x")"),
       "settings.json: key \"adUnit\" is not a setting"},
      {"[1, 2]", "settings.json: must hold one JSON object of settings"},
  };
  for (const auto& c : cases) {
    try {
      parseSettings(c.json, "settings.json");
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const SettingsError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(SettingsTest, MalformedOrMissingFilesAreErrorsNamingTheFile) {
  MemoryResources broken;
  broken.add("settings.json", R"({"rewardedAdUnit": "unit-7",)");
  try {
    loadSettings(broken);
    FAIL() << "no error";
  } catch (const SettingsError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("settings.json: not valid JSON", 0), 0u) << e.what();
  }

  MemoryResources empty;
  try {
    loadSettings(empty);
    FAIL() << "no error";
  } catch (const SettingsError& e) {
    EXPECT_EQ(std::string(e.what()), "settings.json: not found in the resources");
  }
}

TEST(SettingsTest, TheShippedSettingsLoad) {
  FileResources shipped(MOONPURR_RESOURCES_DIR);
  const Settings s = loadSettings(shipped);
  EXPECT_FALSE(s.developerPanel) << "the developer panel is reached only through --dev";
  EXPECT_NE(s.noticeLink, s.privacyLink);
}

}  // namespace
}  // namespace engine
