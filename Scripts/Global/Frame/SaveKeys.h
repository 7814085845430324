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

// --- Countdowns, crops and orders ----------------------------------------------------------
// A countdown named N keeps its length and the start of its current cycle under these two.
inline std::string MaxTime(std::string_view name) { return "save" + std::string(name) + "MaxTime"; }
inline std::string ResetTime(std::string_view name) { return "save" + std::string(name) + "ResetTime"; }
// 1 once a crop field has been woken by its magic.
inline constexpr std::string_view Crops01 = "saveCrops01";
inline constexpr std::string_view Crops02 = "saveCrops02";
// Set by the level-up that unlocks the town hall's field.
inline constexpr std::string_view UnlockCrops02 = "saveUnlockCrops02";
// Orders done or skipped this cycle, by list slot (0 or 1), and by the free order.
inline std::string OrderRemainCount(int slot) { return "saveOrderRemainCount" + std::to_string(slot); }
inline constexpr std::string_view FreeOrderRemainCount = "saveFreeOrderRemainCount";
inline constexpr std::string_view FreeOrderId = "saveFreeOrderId";
inline constexpr std::string_view FreeOrderNpcName = "saveFreeOrderNpcName";
inline constexpr std::string_view FreeOrderNpcIcon = "saveFreeOrderNpcIcon";
// Coins and deliveries owed for boxes that had not opened when their scene ended.
inline constexpr std::string_view OrderPayoutCoin = "saveOrderPayoutCoin";
inline constexpr std::string_view OrderPayoutCount = "saveOrderPayoutCount";

// --- Fishing --------------------------------------------------------------------------------
// 1 once the player has started fishing; from then on the pond asks for Lari's talk first.
inline constexpr std::string_view Fishing = "saveFishing";
// The night flag the weather writes when a scene is created, read by every place's night picture.
inline constexpr std::string_view WeatherNight = "saveWeatherNight";
// How many dialogues were held with a neighbour ("Lari", "Elder", ...); 0 means not yet met.
inline std::string NpcDialogue(std::string_view npc) { return "saveNpcDialogue" + std::string(npc); }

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
// The coins that decide which pets the player can afford.
inline constexpr std::string_view MyCoin = "saveMyCoin";

}  // namespace savekey
