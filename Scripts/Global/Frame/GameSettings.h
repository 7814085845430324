#pragma once

// The game's name and its build settings (Resources/settings.json): which rewarded ad unit to
// load and the keyword sent with every ad request, the two web pages the options window opens
// (the notice page for Korean players, the privacy policy for everyone else), and whether the
// developer panel can be reached. The engine checks the file against the keys below; the game
// reads the values through the helpers below, which say so when a run has no settings installed.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Services.h"
#include "engine/services/Settings.h"

namespace gamesetting {

// The player's save folder is named after it ($XDG_DATA_HOME/moonpurr), so renaming it would
// leave every existing save behind; it also leads every log line.
inline constexpr std::string_view ProgramName = "moonpurr";

inline constexpr std::string_view RewardedAdUnit = "rewardedAdUnit";
inline constexpr std::string_view AdRequestKeyword = "adRequestKeyword";
inline constexpr std::string_view NoticeLink = "noticeLink";
inline constexpr std::string_view PrivacyLink = "privacyLink";
inline constexpr std::string_view DeveloperPanel = "developerPanel";

// Every key settings.json must hold, and its kind.
inline constexpr std::array<engine::SettingKey, 5> Keys = {{
    {RewardedAdUnit, engine::SettingKind::Text},
    {AdRequestKeyword, engine::SettingKind::Text},
    {NoticeLink, engine::SettingKind::Link},
    {PrivacyLink, engine::SettingKind::Link},
    {DeveloperPanel, engine::SettingKind::Flag},
}};

// The only pages the device may open: the options window's two.
inline std::vector<std::string> openableLinks(const engine::Settings& settings) {
  return {settings.link(NoticeLink), settings.link(PrivacyLink)};
}

inline const std::string& rewardedAdUnit() { return engine::settings().text(RewardedAdUnit); }
inline const std::string& adRequestKeyword() { return engine::settings().text(AdRequestKeyword); }
inline const std::string& noticeLink() { return engine::settings().link(NoticeLink); }
inline const std::string& privacyLink() { return engine::settings().link(PrivacyLink); }
inline bool developerPanel() { return engine::settings().flag(DeveloperPanel); }

}  // namespace gamesetting
