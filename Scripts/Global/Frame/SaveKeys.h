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

// --- Fishing --------------------------------------------------------------------------------
// 1 once the player has started fishing; from then on the pond asks for Lari's talk first.
inline constexpr std::string_view Fishing = "saveFishing";
// The night flag the weather writes when a scene is created, read by every place's night picture.
inline constexpr std::string_view WeatherNight = "saveWeatherNight";
// How many dialogues were held with a neighbour ("Lari", "Elder", ...); 0 means not yet met.
inline std::string NpcDialogue(std::string_view npc) { return "saveNpcDialogue" + std::string(npc); }

}  // namespace savekey
