// Fuzzes the table parser against a literal reading of its rules: lines cut by trying CR LF,
// LF CR, LF and CR in turn; a comma splits when counting the quotes after it gives an even
// number; quotes trimmed; "//", "<br>" and "<c>" replaced one after the other. The reference is
// slow (it counts again for every comma) and obviously right; the parser must agree with it on
// every input, including the file line each row names in messages, and a number cell must read
// back as the number it holds.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Global/Frame/CSVReader.h"

namespace {

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "csv_fuzz: %s\n", what);
  std::abort();
}

std::vector<std::string> referenceLines(std::string_view text) {
  static constexpr std::string_view kBreaks[] = {"\r\n", "\n\r", "\n", "\r"};
  std::vector<std::string> lines(1);
  std::size_t i = 0;
  while (i < text.size()) {
    bool broke = false;
    for (std::string_view b : kBreaks) {
      if (text.substr(i, b.size()) == b) {
        lines.emplace_back();
        i += b.size();
        broke = true;
        break;
      }
    }
    if (!broke) lines.back() += text[i++];
  }
  return lines;
}

std::vector<std::string> referenceFields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ',') {
      std::size_t quotesAfter = 0;
      for (std::size_t k = i + 1; k < line.size(); ++k) quotesAfter += line[k] == '"';
      if (quotesAfter % 2 == 0) {
        fields.emplace_back();
        continue;
      }
    }
    fields.back() += line[i];
  }
  return fields;
}

void replaceEvery(std::string& s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
}

struct ReferenceTable {
  std::vector<std::string> header;
  std::vector<std::map<std::string, CSVCell>> rows;
  std::vector<int> lines;  // each row's file line, the header being line 1
};

ReferenceTable referenceParse(std::string_view text) {
  ReferenceTable table;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const std::vector<std::string> lines = referenceLines(text);
  if (lines.size() <= 1) return table;
  table.header = referenceFields(lines[0]);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> fields = referenceFields(lines[i]);
    if (fields.empty() || fields[0].empty()) continue;
    auto& row = table.rows.emplace_back();
    table.lines.push_back(static_cast<int>(i) + 1);
    for (std::size_t j = 0; j < table.header.size() && j < fields.size(); ++j) {
      std::string value = fields[j];
      while (!value.empty() && value.front() == '"') value.erase(0, 1);
      while (!value.empty() && value.back() == '"') value.pop_back();
      replaceEvery(value, "//", "");
      replaceEvery(value, "<br>", "\n");
      replaceEvery(value, "<c>", ",");
      row[table.header[j]] = CSVCell::fromText(value);
    }
  }
  return table;
}

// What asString prints must read back as the same number (the game builds keys and labels from
// number cells).
void checkReadsBack(const CSVCell& cell) {
  const CSVCell again = CSVCell::fromText(cell.asString());
  switch (cell.kind()) {
    case CSVCell::Kind::Int:
      check(again == cell, "an integer cell does not read back");
      break;
    case CSVCell::Kind::Real:
      check(again.kind() != CSVCell::Kind::Text && again.asFloat() == cell.asFloat(), "a real cell does not read back");
      break;
    case CSVCell::Kind::Text:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CSVTable rows = CSVReader::Parse(text, "fuzz");
  const ReferenceTable expected = referenceParse(text);

  check(rows.size() == expected.rows.size(), "row count differs from the reference");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CSVRow& row = rows[i];
    check(row.header() == expected.header, "header differs from the reference");
    check(row.size() <= row.header().size(), "a row holds more fields than the header");
    check(row.line() == expected.lines[i], "a row names another line than the one it came from");
    for (const std::string& name : expected.header) {
      const CSVCell* cell = row.find(name);
      const auto want = expected.rows[i].find(name);
      check((cell != nullptr) == (want != expected.rows[i].end()), "a column is present in only one of the two");
      if (!cell) continue;
      check(*cell == want->second, "a cell differs from the reference");
      checkReadsBack(*cell);
    }
  }
  return 0;
}
