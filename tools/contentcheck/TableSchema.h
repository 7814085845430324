#pragma once

// The catalogue of tables: every table the game reads, each column its readers ask for and the
// kind of cell they expect. Checked on every row of every table.

#include <string_view>
#include <vector>

#include "tools/contentcheck/Content.h"

namespace contentcheck {

enum class CellKind {
  Int,   // a plain 32-bit integer
  Flag,  // an integer, 0 or 1
  Text,  // a name, code, image or text: never something that reads as a number
};

struct Column {
  std::string_view name;  // for a localized column, the base: "name_" + each language code
  CellKind kind;
  bool localized = false;
};

struct TableColumns {
  std::string_view name;
  std::vector<Column> columns;
};

const std::vector<TableColumns>& catalogue();

// The table is there, its header has every column (one per language for localized bases), and
// every cell is of its column's kind.
void checkColumns(const Content& content, Report& report);

}  // namespace contentcheck
