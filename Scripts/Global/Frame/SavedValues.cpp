/*
 * Reads saved values and checks each against a content table or a fixed range before handing it
 * on. A value that passes is returned unchanged; one that fails is logged through warnOutOfDomain
 * and replaced by a fallback. SavedLanguage, SavedTableId, SavedClamped and SavedFlag also mend
 * the store, while SavedTableIdKept and SavedOrderNpc leave it untouched.
 */
#include "Scripts/Global/Frame/SavedValues.h"

#include <algorithm>
#include <cctype>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "engine/services/Resources.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

namespace {

void warnOutOfDomain(std::string_view key, std::string_view value, std::string_view readAs) {
  engine::logWarning("saved " + std::string(key) + " = " + std::string(value) + " is out of its domain; read as " +
                     std::string(readAs));
}

bool sameCode(std::string_view a, std::string_view b) {
  // The size check keeps std::equal from reading past b, and the casts are needed because
  // std::tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Writes the value a reader fell back to; the new game's "nothing" is a missing key.
void mendInt(std::string_view key, std::int32_t value) {
  if (value == 0) {
    store().deleteKey(key);
  } else {
    store().setInt(key, value);
  }
}

bool shipped(const char* table) { return engine::resources().exists(table); }

bool hasId(const char* table, int id) {
  const CSVTable& rows = CSVReader::Read(table);
  return std::any_of(rows.begin(), rows.end(), [id](const CSVRow& row) { return row["id"].asInt() == id; });
}

}  // namespace

std::string SavedLanguage() {
  if (!shipped("CSV/Language")) return store().getString(savekey::Language);
  std::vector<std::string> codes;
  for (const CSVRow& row : CSVReader::Read("CSV/Language")) codes.push_back(row["code"].asString());
  const std::string saved = store().getString(savekey::Language);
  // The match is exact in case: with "En" in the table, a saved "en" goes on to the fallback,
  // which carries the table's spelling.
  if (std::find(codes.begin(), codes.end(), saved) != codes.end()) return saved;

  const std::string device = engine::device().language();
  const auto onDevice =
      std::find_if(codes.begin(), codes.end(), [&](const std::string& c) { return sameCode(c, device); });
  const std::string fallback = onDevice != codes.end() ? *onDevice : codes.empty() ? std::string() : codes.front();
  // Not chosen yet: the language chooser still has to ask, so the save stays without one.
  if (!store().hasKey(savekey::Language)) return fallback;
  warnOutOfDomain(savekey::Language, "\"" + saved + "\"", "\"" + fallback + "\"");
  store().setString(savekey::Language, fallback);
  return fallback;
}

int SavedTableId(std::string_view key, const char* table) {
  const int saved = store().getInt(key);
  // Zero passes before the table is read, so it needs no row of its own.
  if (saved == 0 || !shipped(table) || hasId(table, saved)) return saved;
  warnOutOfDomain(key, std::to_string(saved), "0");
  store().deleteKey(key);
  return 0;
}

int SavedTableIdKept(std::string_view key, const char* table, int fallback) {
  if (!store().hasKey(key)) return fallback;
  const int saved = store().getInt(key);
  // Unlike in SavedTableId, a stored 0 gets no exemption: if the table ships, it needs a row with
  // id 0.
  if (!shipped(table) || hasId(table, saved)) return saved;
  warnOutOfDomain(key, std::to_string(saved), std::to_string(fallback));
  return fallback;
}

std::int32_t SavedClamped(std::string_view key, std::int32_t low, std::int32_t high) {
  if (!store().hasKey(key)) return 0;
  const std::int32_t saved = store().getInt(key);
  // std::clamp is undefined when low exceeds high, so a range of 0 to -1, as an empty list's last
  // index would give, becomes 0 to 0: a saved 3 then reads 0 and the key is deleted. With 1 to 5,
  // a saved 9 reads 5 and 5 is stored.
  const std::int32_t held = std::clamp(saved, low, std::max(low, high));
  if (held == saved) return saved;
  warnOutOfDomain(key, std::to_string(saved), std::to_string(held));
  mendInt(key, held);
  return held;
}

int SavedFlag(std::string_view key) {
  const std::int32_t saved = store().getInt(key);
  if (saved == 0 || saved == 1) return saved;
  warnOutOfDomain(key, std::to_string(saved), "0");
  store().deleteKey(key);
  return 0;
}

bool SavedOrderNpc(std::string_view nameKey, std::string_view iconKey) {
  if (!store().hasKey(nameKey) && !store().hasKey(iconKey)) return true;
  if (!shipped("CSV/NpcList")) return true;
  const std::string name = store().getString(nameKey);
  const std::string icon = store().getString(iconKey);
  for (const CSVRow& row : CSVReader::Read("CSV/NpcList")) {
    // Icon and name must match within one row; one asker's name with another's icon fails.
    if (row["getOrder"].asInt() != 1 || row["npc"].asString() != icon) continue;
    for (const std::string& column : row.header()) {
      if (column.starts_with("npcName_") && row[column].asString() == name) return true;
    }
  }
  warnOutOfDomain(std::string(nameKey) + " / " + std::string(iconKey), "\"" + name + "\" / \"" + icon + "\"",
                  "a new asker");
  return false;
}
