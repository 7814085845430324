#include "tools/contentcheck/TableText.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace contentcheck {
namespace {

// Tables the game reads by row position: a dropped line moves every later row up by one.
bool readByPosition(std::string_view table) { return table == "Tutorial" || table == "AdsMessage"; }

// The lines as the game splits them: CR LF, LF CR, LF and CR each end one line.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    const char other = c == '\n' ? '\r' : '\n';
    if (i + 1 < text.size() && text[i + 1] == other) ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// A line's fields as the game cuts them: at every comma with an even number of double quotes
// after it on the line.
std::vector<std::string_view> splitFields(std::string_view line) {
  const std::size_t quotes = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  std::size_t seen = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      ++seen;
    } else if (line[i] == ',' && (quotes - seen) % 2 == 0) {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  fields.push_back(line.substr(start));
  return fields;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

void checkHeader(const Table& table, const std::vector<std::string_view>& names, Report& report) {
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string_view name = names[i];
    if (name.empty()) {
      report.add(table.atHeader(), "column " + std::to_string(i + 1) + " has no name (a stray comma in the header?)");
      continue;
    }
    // The game takes header names exactly as written, so any of these makes the name one no
    // reader asks for.
    static constexpr std::pair<std::string_view, std::string_view> kNotInNames[] = {
        {" ", "a space"}, {"\t", "a tab"},      {"\"", "a double quote"},
        {"//", "\"//\""}, {"<br>", "\"<br>\""}, {"<c>", "\"<c>\""}};
    for (const auto& [mark, what] : kNotInNames) {
      if (name.find(mark) != std::string_view::npos) {
        report.add(table.atHeader(name),
                   "the header name holds " + std::string(what) + "; the game uses names exactly as written");
      }
    }
    if (!seen.insert(name).second) {
      report.add(table.atHeader(name), "the column name repeats; the game keeps only the last column of that name");
    }
  }
}

void checkFields(const Table& table, int line, const std::vector<std::string_view>& fields, Report& report) {
  const std::string where = table.path + ":" + std::to_string(line);
  const std::size_t columns = table.header.size();
  if (fields.size() > columns) {
    report.add(where, std::to_string(fields.size()) + " fields for " + std::to_string(columns) +
                          " columns; the game drops the extra ones (a comma inside a text needs quotes or \"<c>\")");
  } else if (fields.size() < columns) {
    std::vector<std::string> missing(table.header.begin() + static_cast<std::ptrdiff_t>(fields.size()),
                                     table.header.end());
    report.add(where, "the line gives " + std::to_string(fields.size()) + " of the " + std::to_string(columns) +
                          " columns; the row has no " + joined(missing));
  }
  for (std::size_t j = 0; j < std::min(fields.size(), columns); ++j) {
    const std::string_view field = fields[j];
    const std::string at = where + ":" + table.header[j];
    const std::size_t lead = std::min(field.find_first_not_of('"'), field.size());
    if (lead < field.size()) {
      const std::size_t trail = field.size() - 1 - field.find_last_not_of('"');
      const bool plain = lead == 0 && trail == 0;
      const bool quotedOnce = lead == 1 && trail == 1;
      if (!plain && !quotedOnce) {
        report.add(at,
                   "the game strips every double quote at the start and end of a field, so a text cannot begin "
                   "or end with one");
      }
    }
    if (field.find("//") != std::string_view::npos) {
      report.add(at, "the game deletes every \"//\" in a field; a text cannot hold two slashes in a row");
    }
  }
}

}  // namespace

Table readTable(std::string_view name, std::string_view text, Report& report) {
  Table table;
  table.name = name;
  table.path = "CSV/" + std::string(name);
  table.loaded = true;

  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string_view body = text;
  if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
  const std::vector<std::string_view> lines = splitLines(body);
  const std::vector<std::string_view> names = splitFields(lines.front());
  table.header.assign(names.begin(), names.end());
  checkHeader(table, names, report);

  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.empty()) continue;
    const int number = static_cast<int>(i) + 1;
    const std::string where = table.path + ":" + std::to_string(number);
    if (std::count(line.begin(), line.end(), '"') % 2 != 0) {
      report.add(where,
                 "an odd number of double quotes on the line, so the game splits its fields at the wrong commas");
    }
    const std::vector<std::string_view> fields = splitFields(line);
    if (fields.front().empty()) {
      report.add(where, readByPosition(name) ? "the first field is empty, so the game skips the line and every later "
                                               "row moves up by one"
                                             : "the first field is empty, so the game skips the line");
      continue;
    }
    table.lines.push_back(number);
    checkFields(table, number, fields, report);
  }

  table.rows = CSVReader::Parse(text, table.path);
  if (table.rows.size() != table.lines.size()) {
    report.add(table.at(), "the game reads " + std::to_string(table.rows.size()) + " rows where the checker counts " +
                               std::to_string(table.lines.size()) + " lines; line numbers below may be off");
    table.lines.resize(table.rows.size(), 0);
  }
  return table;
}

}  // namespace contentcheck
