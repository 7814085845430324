#pragma once

// Reading one table's text: the rows come from the game's own reader, so the checker sees
// exactly what the game will see; the lines are scanned again by the same splitting rules to
// find what the reader silently drops or changes (a skipped line, a comma that split a text,
// "//" deleted, quotes stripped) and to know the file line of each row.

#include <string_view>

#include "tools/contentcheck/Content.h"

namespace contentcheck {

// `name` is the table ("Inventory"); findings about the text itself go to `report`.
Table readTable(std::string_view name, std::string_view text, Report& report);

}  // namespace contentcheck
