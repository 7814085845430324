// The game's own settings: every settings.json the game is run with (the shipped one and the
// test programs' own) holds exactly the game's keys, and each helper reads its own key, so the
// options window never opens the privacy page for the notice nor the ads load the keyword as
// the unit.

#include "Scripts/Global/Frame/GameSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/FileResources.h"
#include "engine/services/Services.h"

namespace {

TEST(GameSettingsTest, EverySettingsFileTheGameRunsWithLoads) {
  for (const char* folder : {MOONPURR_RESOURCES_DIR, MOONPURR_WINDOW_FIXTURE_DIR, MOONPURR_DRIVER_FIXTURE_DIR}) {
    SCOPED_TRACE(folder);
    engine::FileResources resources(folder);
    const engine::Settings s = engine::loadSettings(resources, gamesetting::Keys);
    EXPECT_FALSE(s.flag(gamesetting::DeveloperPanel)) << "the developer panel is reached only through --dev";
    EXPECT_NE(s.link(gamesetting::NoticeLink), s.link(gamesetting::PrivacyLink));
  }
}

TEST(GameSettingsTest, EachHelperReadsItsOwnSetting) {
  const engine::Settings s = engine::parseSettings(R"({
    "rewardedAdUnit": "unit-7",
    "adRequestKeyword": "cats",
    "noticeLink": "https://example.test/notice",
    "privacyLink": "https://example.test/privacy",
    "developerPanel": true
  })",
                                                   "settings.json", gamesetting::Keys);
  engine::Services services;
  services.settings = &s;
  const engine::ScopedServices installed(services);
  EXPECT_EQ(gamesetting::rewardedAdUnit(), "unit-7");
  EXPECT_EQ(gamesetting::adRequestKeyword(), "cats");
  EXPECT_EQ(gamesetting::noticeLink(), "https://example.test/notice");
  EXPECT_EQ(gamesetting::privacyLink(), "https://example.test/privacy");
  EXPECT_TRUE(gamesetting::developerPanel());
  const std::vector<std::string> pages = {"https://example.test/notice", "https://example.test/privacy"};
  EXPECT_EQ(gamesetting::openableLinks(s), pages);
}

}  // namespace
