#pragma once

// The content as the checker sees it: every table read exactly as the game reads it, plus the
// file line each row came from, so that a finding can send the designer straight to the cell.
//
// Places are written "CSV/Inventory" (the table), "CSV/Inventory:12" (a line) and
// "CSV/Inventory:12:image" (a cell). Lines count from 1 as an editor shows them: the header is
// line 1 (the game's line 0).

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Global/Frame/CSVReader.h"
#include "tools/contentcheck/ContentCheck.h"

namespace contentcheck {

struct Table {
  std::string name;  // "Inventory"
  std::string path;  // "CSV/Inventory"
  bool loaded = false;
  std::vector<std::string> header;
  CSVTable rows;
  std::vector<int> lines;  // the file line of each row

  bool hasColumn(std::string_view column) const;
  std::size_t size() const { return rows.size(); }

  // The cell, or nullptr when the row is too short for it or the table has no such column.
  const CSVCell* cell(std::size_t row, std::string_view column) const;
  // Only a cell of the expected kind: a wrong kind is reported once, by the column check.
  std::optional<std::int32_t> intAt(std::size_t row, std::string_view column) const;
  std::optional<std::string> textAt(std::size_t row, std::string_view column) const;
  // The value as text for matching a reference: an integer as its decimal ("007" matches 7), a
  // text as written. A real is never a valid value of any column, so it matches nothing.
  std::optional<std::string> keyAt(std::size_t row, std::string_view column) const;

  std::string at() const { return path; }
  std::string at(std::size_t row) const;
  std::string at(std::size_t row, std::string_view column) const;
  // The header line, or one column of it.
  std::string atHeader(std::string_view column = {}) const;
};

class Content {
 public:
  // A table that was never loaded reads as an empty one, so rules need no presence checks: a
  // missing table is reported once, by the table check.
  const Table& table(std::string_view name) const;
  void add(Table table);

  // The `code` values of `Language`: one localized column per code.
  std::vector<std::string> languages() const;

  // Rows of `table` whose `column` matches `key` (as keyAt gives it), in table order.
  std::vector<std::size_t> rowsWhere(std::string_view table, std::string_view column, std::string_view key) const;
  std::vector<std::string> keys(std::string_view table, std::string_view column) const;
  bool hasKey(std::string_view table, std::string_view column, std::string_view key) const;

 private:
  std::map<std::string, Table, std::less<>> tables_;
};

// Collects findings in the order the checks make them.
class Report {
 public:
  void add(std::string where, std::string message) { findings_.push_back({std::move(where), std::move(message)}); }
  const std::vector<Finding>& findings() const { return findings_; }
  std::vector<Finding> take() { return std::move(findings_); }

 private:
  std::vector<Finding> findings_;
};

// "\"text\"" for messages.
std::string quoted(std::string_view text);

}  // namespace contentcheck
