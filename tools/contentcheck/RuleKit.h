#pragma once

// The common shapes of a table rule, so that most rules are one line of data: a column's values
// are unique, from a set, in a range, or name a row of another table; a table has certain rows
// or a certain number of rows. `why` says what the game would do wrong, for the message.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/contentcheck/Content.h"

namespace contentcheck {

using Rule = std::function<void(const Content&, Report&)>;
using Names = std::vector<std::string>;

Rule unique(std::string table, std::string column, std::string why);
Rule oneOf(std::string table, std::string column, Names allowed, std::string why);
Rule atLeast(std::string table, std::string column, int min, std::string why);
Rule between(std::string table, std::string column, int min, int max, std::string why);
Rule nonZero(std::string table, std::string column, std::string why);
// Each value (apart from `except`) matches a value of `target`.`targetColumn`.
Rule refersTo(std::string table, std::string column, std::string target, std::string targetColumn, Names except,
              std::string why);
// A row with each of `keys` in `column`.
Rule hasRows(std::string table, std::string column, Names keys, std::string why);
// A row with `key` in `column`, whose other columns hold the given values.
Rule hasRow(std::string table, std::string column, std::string key,
            std::vector<std::pair<std::string, std::string>> values, std::string why);
// Between `min` and `max` rows (max < 0: no upper bound).
Rule rowCount(std::string table, int min, int max, std::string why);

// How a cell reads in a message: an integer as is, a text in quotes.
std::string shown(const Table& table, std::size_t row, const std::string& column);
std::string listed(const Names& names);
bool contains(const Names& names, std::string_view name);

}  // namespace contentcheck
