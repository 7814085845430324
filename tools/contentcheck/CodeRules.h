#pragma once

// Unlock codes: a code in a table means the saved flag "save" + code, and a missing flag reads
// 0. So every code must name a flag something sets, and the rows a new game needs (the first
// orders, the owl's first finds, the first pub gifts) must use flags already set by then.

#include "tools/contentcheck/Content.h"

namespace contentcheck {

// Each code column names a flag that an OpenMap row, the new game or the game in play sets.
void checkCodes(const Content& content, Report& report);
// The rows that must be open when a place is first used are open by then.
void checkOpenFromNewGame(const Content& content, Report& report);

}  // namespace contentcheck
