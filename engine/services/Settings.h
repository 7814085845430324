#pragma once

// A program's build settings: one JSON object in a file of its resources, holding exactly the
// keys the program declares, each of its declared kind. The program says which keys there are;
// the engine checks the file against them, so a misspelt, missing or mistyped key stops the
// program at start with the file and the key named, instead of surfacing later as a value that
// silently reads empty.

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

// The message names the file and the key at fault.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class SettingKind {
  Text,  // a non-empty string
  Link,  // an http or https address: nothing else may reach the system's opener
  Flag,  // true or false
};

struct SettingKey {
  std::string_view name;
  SettingKind kind;
};

class Settings {
 public:
  // No settings: every read is an error.
  Settings() = default;
  // Every declared key at its empty value (no text, false), for runs that bring no file.
  explicit Settings(std::span<const SettingKey> keys);

  // A declared key's value. Asking for a key that was not declared, or as another kind, is a
  // mistake in the program: std::logic_error naming the key.
  const std::string& text(std::string_view key) const;
  const std::string& link(std::string_view key) const;
  bool flag(std::string_view key) const;
  void setFlag(std::string_view key, bool on);

 private:
  struct Value {
    std::string name;
    SettingKind kind;
    std::string text;
    bool flag = false;
  };
  std::size_t indexOf(std::string_view key, SettingKind kind) const;

  friend Settings parseSettings(std::string_view, std::string_view, std::span<const SettingKey>);
  std::vector<Value> values_;
};

inline constexpr std::string_view kSettingsFile = "settings.json";

// Throws SettingsError naming `fileName` for malformed JSON, a missing, unknown or mistyped key,
// or a link that is not an http(s) address; the declared keys are checked in their order.
Settings parseSettings(std::string_view json, std::string_view fileName, std::span<const SettingKey> keys);
// Reads kSettingsFile from the resources; also throws SettingsError when it is missing.
Settings loadSettings(Resources& resources, std::span<const SettingKey> keys);

}  // namespace engine
