/*
 * Finds cells, rows and keys in the loaded tables for the rules to judge. The typed getters go
 * through Table::cell and answer nullopt for an absent cell or another kind, while the lookups by
 * value compare keyAt texts. Content holds one Table per name and answers an unknown name with an
 * empty table, so loops over it run zero times.
 */
#include "tools/contentcheck/Content.h"

#include <algorithm>

namespace contentcheck {

bool Table::hasColumn(std::string_view column) const {
  return std::find(header.begin(), header.end(), column) != header.end();
}

const CSVCell* Table::cell(std::size_t row, std::string_view column) const {
  return row < rows.size() ? rows[row].find(column) : nullptr;
}

std::optional<std::int32_t> Table::intAt(std::size_t row, std::string_view column) const {
  const CSVCell* c = cell(row, column);
  if (!c || c->kind() != CSVCell::Kind::Int) return std::nullopt;
  return c->asInt();
}

std::optional<std::string> Table::textAt(std::size_t row, std::string_view column) const {
  const CSVCell* c = cell(row, column);
  if (!c || c->kind() != CSVCell::Kind::Text) return std::nullopt;
  return c->asString();
}

std::optional<std::string> Table::keyAt(std::size_t row, std::string_view column) const {
  const CSVCell* c = cell(row, column);
  // Int and Text cells both become text here, so an id column can be compared with a written key.
  if (!c || c->kind() == CSVCell::Kind::Real) return std::nullopt;
  return c->asString();
}

std::string Table::at(std::size_t row) const {
  return path + ":" + std::to_string(row < lines.size() ? lines[row] : 0);
}

std::string Table::at(std::size_t row, std::string_view column) const { return at(row) + ":" + std::string(column); }

std::string Table::atHeader(std::string_view column) const {
  return column.empty() ? path + ":1" : path + ":1:" + std::string(column);
}

const Table& Content::table(std::string_view name) const {
  static const Table kNone;
  const auto found = tables_.find(name);
  return found != tables_.end() ? found->second : kNone;
}

void Content::add(Table table) {
  // The map key is a copy, because moving table.name away could leave the stored table without its
  // name.
  std::string name = table.name;
  tables_.insert_or_assign(std::move(name), std::move(table));
}

std::vector<std::string> Content::languages() const {
  std::vector<std::string> codes;
  const Table& language = table("Language");
  for (std::size_t r = 0; r < language.size(); ++r) {
    if (auto code = language.textAt(r, "code"); code && !code->empty()) codes.push_back(*code);
  }
  return codes;
}

std::vector<std::size_t> Content::rowsWhere(std::string_view name, std::string_view column,
                                            std::string_view key) const {
  std::vector<std::size_t> out;
  const Table& t = table(name);
  for (std::size_t r = 0; r < t.size(); ++r) {
    // An absent or real cell gives nullopt, which equals no key, not even an empty one.
    if (t.keyAt(r, column) == key) out.push_back(r);
  }
  return out;
}

std::vector<std::string> Content::keys(std::string_view name, std::string_view column) const {
  std::vector<std::string> out;
  const Table& t = table(name);
  for (std::size_t r = 0; r < t.size(); ++r) {
    if (auto key = t.keyAt(r, column)) out.push_back(*key);
  }
  return out;
}

bool Content::hasKey(std::string_view name, std::string_view column, std::string_view key) const {
  return !rowsWhere(name, column, key).empty();
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace contentcheck
