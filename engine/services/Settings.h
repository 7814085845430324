#pragma once

// The build's settings, from Resources/settings.json: which rewarded ad unit to load and the
// keyword sent with every ad request, the two web pages the options window opens (the notice
// page for Korean players, the privacy policy for everyone else), and whether the developer
// panel can be reached. Every key must be present with its kind; the pages must be web links,
// because the device opens nothing else.

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class Resources;

// The message names the file and the key at fault.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Settings {
  std::string rewardedAdUnit;
  std::string adRequestKeyword;
  std::string noticeLink;
  std::string privacyLink;
  bool developerPanel = false;
};

inline constexpr std::string_view kSettingsFile = "settings.json";

// Throws SettingsError naming `fileName` for malformed JSON, a missing, unknown or mistyped key,
// or a page link that is not an http(s) address.
Settings parseSettings(std::string_view json, std::string_view fileName);
// Reads kSettingsFile from the resources; also throws SettingsError when it is missing.
Settings loadSettings(Resources& resources);

}  // namespace engine
