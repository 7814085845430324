#include "engine/services/Settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/services/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;

class SettingsReader {
 public:
  SettingsReader(const Json& root, std::string_view fileName) : root_(root), file_(fileName) {}

  std::string text(const char* key) {
    const Json& value = field(key);
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) fail(key, "must be a non-empty string");
    return value.get<std::string>();
  }

  std::string link(const char* key) {
    std::string value = text(key);
    if (!value.starts_with("https://") && !value.starts_with("http://")) fail(key, "must be an http or https link");
    return value;
  }

  bool flag(const char* key) {
    const Json& value = field(key);
    if (!value.is_boolean()) fail(key, "must be true or false");
    return value.get<bool>();
  }

  // Anything in the file that no setting read is a misspelt key that would otherwise be
  // silently ignored.
  void rejectUnread() const {
    for (const auto& item : root_.items()) {
      if (std::find(read_.begin(), read_.end(), item.key()) == read_.end()) fail(item.key(), "is not a setting");
    }
  }

  [[noreturn]] void fail(std::string_view key, std::string_view problem) const {
    throw SettingsError(file_ + ": key \"" + std::string(key) + "\" " + std::string(problem));
  }

 private:
  const Json& field(const char* key) {
    read_.emplace_back(key);
    const auto it = root_.find(key);
    if (it == root_.end()) fail(key, "is missing");
    return *it;
  }

  const Json& root_;
  std::string file_;
  std::vector<std::string> read_;
};

}  // namespace

Settings parseSettings(std::string_view json, std::string_view fileName) {
  Json root;
  try {
    root = Json::parse(json.begin(), json.end());
  } catch (const Json::parse_error& e) {
    throw SettingsError(std::string(fileName) + ": not valid JSON: " + e.what());
  }
  if (!root.is_object()) throw SettingsError(std::string(fileName) + ": must hold one JSON object of settings");

  SettingsReader reader(root, fileName);
  Settings settings;
  settings.rewardedAdUnit = reader.text("rewardedAdUnit");
  settings.adRequestKeyword = reader.text("adRequestKeyword");
  settings.noticeLink = reader.link("noticeLink");
  settings.privacyLink = reader.link("privacyLink");
  settings.developerPanel = reader.flag("developerPanel");
  reader.rejectUnread();
  return settings;
}

Settings loadSettings(Resources& resources) {
  const std::string file(kSettingsFile);
  if (!resources.exists(file)) throw SettingsError(file + ": not found in the resources");
  return parseSettings(resources.text(file), file);
}

}  // namespace engine
