#pragma once

// The table reader as it is first written with a regular-expression library: lines split by
// `\r\n|\n\r|\n|\r`, fields by a comma with a look-ahead over the rest of the line that checks the
// quotes after it pair up, numbers recognised by patterns. Same rules and same rows as
// CSVReader::Parse; it is kept only as the baseline the benchmark measures the reader against.

#include <cstdint>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bench {

class RegexCSVReader {
 public:
  using Cell = std::variant<std::int32_t, float, std::string>;
  using Row = std::map<std::string, Cell>;

  static std::vector<Row> Parse(std::string_view text) {
    static const std::regex lineSplit("\r\n|\n\r|\n|\r");
    static const std::regex fieldSplit(",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))");
    std::vector<Row> rows;
    std::string all(text);
    if (all.starts_with("\xEF\xBB\xBF")) all.erase(0, 3);
    const std::vector<std::string> lines = split(all, lineSplit);
    if (lines.size() <= 1) return rows;
    const std::vector<std::string> header = split(lines[0], fieldSplit);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::vector<std::string> fields = split(lines[i], fieldSplit);
      if (fields.empty() || fields[0].empty()) continue;
      Row row;
      for (std::size_t j = 0; j < header.size() && j < fields.size(); ++j) {
        std::string value = fields[j];
        const std::size_t first = value.find_first_not_of('"');
        value =
            first == std::string::npos ? std::string() : value.substr(first, value.find_last_not_of('"') - first + 1);
        replace(value, "//", "");
        replace(value, "<br>", "\n");
        replace(value, "<c>", ",");
        row[header[j]] = cellOf(value);
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

 private:
  // Every piece between matches, empty ones included.
  static std::vector<std::string> split(const std::string& s, const std::regex& separator) {
    std::vector<std::string> pieces;
    auto start = s.begin();
    for (std::sregex_iterator m(s.begin(), s.end(), separator), end; m != end; ++m) {
      pieces.emplace_back(start, (*m)[0].first);
      start = (*m)[0].second;
    }
    pieces.emplace_back(start, s.end());
    return pieces;
  }

  static void replace(std::string& s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
      s.replace(at, from.size(), to);
    }
  }

  static Cell cellOf(const std::string& text) {
    static const std::regex integer("\\s*[-+]?[0-9]+\\s*");
    static const std::regex real("\\s*[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?\\s*");
    try {
      if (std::regex_match(text, integer)) return static_cast<std::int32_t>(std::stoi(text));
    } catch (const std::out_of_range&) {
    }
    try {
      if (std::regex_match(text, real)) return std::stof(text);
    } catch (const std::out_of_range&) {
    }
    return text;
  }
};

}  // namespace bench
