#pragma once

// Every saved-state key the game reads or writes, named once. A key is "save" plus an
// upper-camel name; a family is one key per id, code or name with that suffix appended in
// decimal or as written. Managers, their tests and the content checker all take their keys from
// here, so a typo is a compile error instead of a value that silently reads as 0.

#include <string>
#include <string_view>

namespace savekey {

// --- Frame: languages, sound, the game day -------------------------------------------------
inline constexpr std::string_view Language = "saveLanguage";

// --- Progress: money, level, inventory -----------------------------------------------------
inline std::string MyInventoryCount(int itemId) { return "saveMyInventoryCount" + std::to_string(itemId); }

}  // namespace savekey
