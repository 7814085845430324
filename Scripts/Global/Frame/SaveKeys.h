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

// --- Farm and pets ---------------------------------------------------------------------------
// 1 once the farm's repair magic has played.
inline constexpr std::string_view Farm = "saveFarm";
// 1 once every pet of the farm store is owned: the store button gives way to the ad offer.
inline constexpr std::string_view FarmStore = "saveFarmStore";
// 1 when the pet with this `Pet` id is owned.
inline std::string FarmPet(int petId) { return "saveFarmPet" + std::to_string(petId); }
// The countdown of a pet's production; its keys are "saveFarmPet" + id + "MaxTime" and
// "saveFarmPet" + id + "ResetTime" (no stamp: a product waits to be collected).
inline std::string FarmPetCountdown(int petId) { return "FarmPet" + std::to_string(petId); }
// Read by the farm, owned elsewhere: the coins that decide which pets the player can afford,
// the night flag the weather writes, and a neighbour's talk counter.
inline constexpr std::string_view MyCoin = "saveMyCoin";
inline constexpr std::string_view WeatherNight = "saveWeatherNight";
inline std::string NpcDialogue(std::string_view npc) { return "saveNpcDialogue" + std::string(npc); }

}  // namespace savekey
