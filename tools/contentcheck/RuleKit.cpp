/*
 * Builds content checks as closures: each factory here returns a Rule that does nothing until it
 * is called with a Content and a Report. The closures capture their arguments by copy, so a rule
 * stays valid after the caller's strings and lists are gone. When run, a rule looks up its table
 * by name, tests rows or the row count, and adds a message for what breaks it, placed at a cell or
 * at the table as a whole. Rows whose cell yields no value of the wanted kind are passed over, so
 * these rules don't demand that a cell be filled.
 */
#include "tools/contentcheck/RuleKit.h"

#include <algorithm>
#include <limits>
#include <map>

namespace contentcheck {
namespace {

// An empty reason adds nothing, so the message doesn't end in a stray "; ".
std::string because(const std::string& why) { return why.empty() ? "" : "; " + why; }

}  // namespace

// Quotes only text cells, so a message can tell the text "5" from the number 5.
std::string shown(const Table& table, std::size_t row, const std::string& column) {
  const CSVCell* cell = table.cell(row, column);
  if (!cell) return "nothing";
  return cell->kind() == CSVCell::Kind::Text ? quoted(cell->asString()) : cell->asString();
}

std::string listed(const Names& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + quoted(n);
  return out;
}

bool contains(const Names& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

Rule unique(std::string table, std::string column, std::string why) {
  return [=](const Content& content, Report& report) {
    const Table& t = content.table(table);
    std::map<std::string, std::size_t> first;
    for (std::size_t r = 0; r < t.size(); ++r) {
      const auto key = t.keyAt(r, column);
      if (!key) continue;
      // emplace leaves an existing entry alone, so repeats point at the first holder: a key on
      // rows 0, 2 and 5 gives two reports, both naming row 0's line.
      const auto [seen, isNew] = first.emplace(*key, r);
      if (!isNew) {
        report.add(t.at(r, column),
                   shown(t, r, column) + " repeats line " + std::to_string(t.lines[seen->second]) + because(why));
      }
    }
  };
}

Rule oneOf(std::string table, std::string column, Names allowed, std::string why) {
  return [=](const Content& content, Report& report) {
    const Table& t = content.table(table);
    for (std::size_t r = 0; r < t.size(); ++r) {
      const auto value = t.textAt(r, column);
      if (value && !contains(allowed, *value)) {
        report.add(t.at(r, column), quoted(*value) + " is not one of " + listed(allowed) + because(why));
      }
    }
  };
}

// Both ends are inclusive: with 1 to 5, the values 1 and 5 pass while 0 and 6 are reported.
Rule between(std::string table, std::string column, int min, int max, std::string why) {
  return [=](const Content& content, Report& report) {
    const Table& t = content.table(table);
    for (std::size_t r = 0; r < t.size(); ++r) {
      const auto value = t.intAt(r, column);
      if (!value || (*value >= min && *value <= max)) continue;
      // The largest int stands for "no upper limit", which atLeast relies on for its wording.
      const std::string range = max == std::numeric_limits<int>::max()
                                    ? "at least " + std::to_string(min)
                                    : "between " + std::to_string(min) + " and " + std::to_string(max);
      report.add(t.at(r, column), std::to_string(*value) + " is not " + range + because(why));
    }
  };
}

Rule atLeast(std::string table, std::string column, int min, std::string why) {
  return between(std::move(table), std::move(column), min, std::numeric_limits<int>::max(), std::move(why));
}

Rule nonZero(std::string table, std::string column, std::string why) {
  return [=](const Content& content, Report& report) {
    const Table& t = content.table(table);
    for (std::size_t r = 0; r < t.size(); ++r) {
      // An empty optional never equals 0, so a cell without an integer isn't reported.
      if (t.intAt(r, column) == 0) report.add(t.at(r, column), "0 is not allowed here" + because(why));
    }
  };
}

Rule refersTo(std::string table, std::string column, std::string target, std::string targetColumn, Names except,
              std::string why) {
  return [=](const Content& content, Report& report) {
    // Without this, an unloaded target would offer no keys to match and flood the report with
    // broken references.
    if (!content.table(target).loaded) return;
    const Names targets = content.keys(target, targetColumn);
    const Table& t = content.table(table);
    for (std::size_t r = 0; r < t.size(); ++r) {
      const auto key = t.keyAt(r, column);
      if (!key || contains(except, *key) || contains(targets, *key)) continue;
      report.add(t.at(r, column), shown(t, r, column) + " matches no " + target + "." + targetColumn + because(why));
    }
  };
}

Rule hasRows(std::string table, std::string column, Names keys, std::string why) {
  return [=](const Content& content, Report& report) {
    const Table& t = content.table(table);
    if (!t.loaded) return;
    for (const std::string& key : keys) {
      if (!content.hasKey(table, column, key)) {
        report.add(t.at(), "no row with " + column + " " + quoted(key) + because(why));
      }
    }
  };
}

// Needs at least one row with the key, then checks the paired values only on the last row that
// rowsWhere returns.
Rule hasRow(std::string table, std::string column, std::string key,
            std::vector<std::pair<std::string, std::string>> values, std::string why) {
  return [=](const Content& content, Report& report) {
    const Table& t = content.table(table);
    if (!t.loaded) return;
    const std::vector<std::size_t> rows = content.rowsWhere(table, column, key);
    if (rows.empty()) {
      report.add(t.at(), "no row with " + column + " " + quoted(key) + because(why));
      return;
    }
    for (const auto& [other, value] : values) {
      // Values are compared as key text, and a cell without a key is not reported.
      const auto found = t.keyAt(rows.back(), other);
      if (found && *found != value) {
        report.add(t.at(rows.back(), other), quoted(key) + " needs " + other + " " + value + ", found " +
                                                 shown(t, rows.back(), other) + because(why));
      }
    }
  };
}

// A negative max means no upper limit: with min 3 and max -1, 5 rows pass and 2 are reported as
// needing "at least 3".
Rule rowCount(std::string table, int min, int max, std::string why) {
  return [=](const Content& content, Report& report) {
    const Table& t = content.table(table);
    if (!t.loaded) return;
    const int n = static_cast<int>(t.size());
    if (n >= min && (max < 0 || n <= max)) return;
    const std::string wanted = min == max ? "exactly " + std::to_string(min)
                               : max < 0  ? "at least " + std::to_string(min)
                                          : std::to_string(min) + " to " + std::to_string(max);
    report.add(t.at(), std::to_string(n) + " rows where the game needs " + wanted + because(why));
  };
}

}  // namespace contentcheck
