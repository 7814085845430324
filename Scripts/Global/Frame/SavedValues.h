#pragma once

// Saved values that name something the content holds (a language, a mine, an order, a
// townsperson) or that pick from a list (a count, a level, an index), read so that a value the
// content does not know can never stop the game. A save file damaged by one byte, or edited by
// hand, still passes the file's own check; without this, "Dn" for "En" would end every start on
// a missing table column. Out of its domain, a value reads as the new game's value for that key,
// the store is mended to it (so the next reader agrees and the player's next save is sound), and
// one warning names the key and the value it held.
//
// A world that ships without the table a value names (a test of one manager) has nothing to
// hold the value to, and takes it as it is.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// The player's language: a `code` of the `Language` table. Otherwise the device's language if
// the table has it (the codes match in any case, "en" is "En"), else the table's first row. Not
// chosen yet, it reads the same but is not written: the chooser still asks.
std::string SavedLanguage();

// An integer key that must be 0 (nothing chosen yet) or an `id` of the table ("CSV/Mine");
// otherwise 0.
int SavedTableId(std::string_view key, const char* table);

// The same check for a key whose saved value is kept as it stands: an unknown id reads as
// `fallback`, with a warning at each read, and the save is left alone. A missing key reads as
// `fallback` without a warning.
int SavedTableIdKept(std::string_view key, const char* table, int fallback);

// An integer key held to [low, high]: a value outside reads as the nearer bound. A missing key
// reads 0 whatever the bounds: a value not yet written is the game's own state.
std::int32_t SavedClamped(std::string_view key, std::int32_t low,
                          std::int32_t high = std::numeric_limits<std::int32_t>::max());

// A yes/no key: 0 or 1. Anything else reads 0, as in a new game, so that readers asking "== 1"
// and readers asking "!= 0" never see two different answers.
int SavedFlag(std::string_view key);

// Whether an order's asker, saved as a name and an icon, is a `NpcList` row that gives orders
// (`getOrder` 1): the icon its `npc` and the name one of its `npcName_` columns, in any language,
// since the player may have changed language since it was drawn. Neither key saved yet is the
// game's own "no asker drawn" and passes. False (with a warning) tells the reader to draw again.
bool SavedOrderNpc(std::string_view nameKey, std::string_view iconKey);
