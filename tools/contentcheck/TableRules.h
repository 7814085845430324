#pragma once

// The rules between and within tables: required rows, fixed ids and image names, references
// from one table to another, ids that must not overlap, counts that must be positive, and the
// rows that must be open from a new game.

#include "tools/contentcheck/Content.h"

namespace contentcheck {

void checkTableRules(const Content& content, Report& report);

}  // namespace contentcheck
