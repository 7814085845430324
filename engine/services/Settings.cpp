/*
 * Checks a JSON object against the keys a program declares, then serves the values by key and
 * kind. Parsing starts from a Settings with one empty value per key, and a SettingsReader fills
 * these in declaration order, noting each key it looks up so that leftovers can be rejected at the
 * end. Faults in the file throw SettingsError; a key declared twice or read wrongly throws
 * std::logic_error.
 */
#include "engine/services/Settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/services/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;

const char* kindName(SettingKind kind) {
  switch (kind) {
    case SettingKind::Text:
      return "text";
    case SettingKind::Link:
      return "link";
    case SettingKind::Flag:
      return "flag";
  }
  return "?";
}

// Keeps a reference to the parsed root, which must outlive it. The list of read keys grows with
// each lookup, so one reader serves one file.
class SettingsReader {
 public:
  SettingsReader(const Json& root, std::string_view fileName) : root_(root), file_(fileName) {}

  std::string text(std::string_view key) {
    const Json& value = field(key);
    // The type test must come first, because get_ref throws the JSON library's own exception on a
    // value that is not a string.
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) fail(key, "must be a non-empty string");
    return value.get<std::string>();
  }

  std::string link(std::string_view key) {
    std::string value = text(key);
    if (!value.starts_with("https://") && !value.starts_with("http://")) fail(key, "must be an http or https link");
    return value;
  }

  bool flag(std::string_view key) {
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
  const Json& field(std::string_view key) {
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

Settings::Settings(std::span<const SettingKey> keys) {
  for (const SettingKey& key : keys) {
    // Only names are compared, so the same name under two kinds also counts as a duplicate.
    const bool twice = std::any_of(values_.begin(), values_.end(), [&](const Value& v) { return v.name == key.name; });
    if (twice) throw std::logic_error("the setting \"" + std::string(key.name) + "\" is declared twice");
    values_.push_back({std::string(key.name), key.kind, {}, false});
  }
}

// Returns a position rather than a reference, so the const readers and setFlag can share the same
// checks.
std::size_t Settings::indexOf(std::string_view key, SettingKind kind) const {
  const auto it = std::find_if(values_.begin(), values_.end(), [&](const Value& v) { return v.name == key; });
  if (it == values_.end()) throw std::logic_error("no setting \"" + std::string(key) + "\" is declared");
  if (it->kind != kind) {
    throw std::logic_error("the setting \"" + std::string(key) + "\" is a " + kindName(it->kind) + ", not a " +
                           kindName(kind));
  }
  return static_cast<std::size_t>(it - values_.begin());
}

// Texts and links share one member; the kind check in indexOf is what keeps them apart. The
// reference points into this Settings and lives no longer than it.
const std::string& Settings::text(std::string_view key) const { return values_[indexOf(key, SettingKind::Text)].text; }
const std::string& Settings::link(std::string_view key) const { return values_[indexOf(key, SettingKind::Link)].text; }
bool Settings::flag(std::string_view key) const { return values_[indexOf(key, SettingKind::Flag)].flag; }
void Settings::setFlag(std::string_view key, bool on) { values_[indexOf(key, SettingKind::Flag)].flag = on; }

Settings parseSettings(std::string_view json, std::string_view fileName, std::span<const SettingKey> keys) {
  // A key declared twice throws here, before the JSON is looked at.
  Settings settings(keys);
  Json root;
  try {
    root = Json::parse(json.begin(), json.end());
  } catch (const Json::parse_error& e) {
    throw SettingsError(std::string(fileName) + ": not valid JSON: " + e.what());
  }
  if (!root.is_object()) throw SettingsError(std::string(fileName) + ": must hold one JSON object of settings");

  SettingsReader reader(root, fileName);
  for (Settings::Value& value : settings.values_) {
    switch (value.kind) {
      case SettingKind::Text:
        value.text = reader.text(value.name);
        break;
      case SettingKind::Link:
        value.text = reader.link(value.name);
        break;
      case SettingKind::Flag:
        value.flag = reader.flag(value.name);
        break;
    }
  }
  // Must follow the loop, since before it every key would count as unread. A misspelt required key
  // is therefore reported as the missing one: "debgMenu" gives "debugMenu" is missing.
  reader.rejectUnread();
  return settings;
}

Settings loadSettings(Resources& resources, std::span<const SettingKey> keys) {
  const std::string file(kSettingsFile);
  if (!resources.exists(file)) throw SettingsError(file + ": not found in the resources");
  return parseSettings(resources.text(file), file, keys);
}

}  // namespace engine
