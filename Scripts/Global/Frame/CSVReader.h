#pragma once

// The data tables: every item, piece of furniture, order, place and text of the game comes from a
// CSV text resource "CSV/" + table name. A table is a list of rows in line order (many managers
// use a row's position as an index); a row maps a column name from the header line to a cell that
// is an integer, a real or a text.
//
//   for (const CSVRow& row : CSVReader::Read("CSV/Inventory")) {
//     int id = row["id"].asInt();
//     std::string name = row["name_" + code].asString();
//   }

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Content that does not match what its reader expects: a text where an integer column should be,
// a row without a column the game asks for. The content checker keeps shipped tables clear of it.
class CSVDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One cell. Its kind is decided once, when the table is read: a field that reads as a 32-bit
// decimal integer is an integer ("007" is 7), one that reads as a decimal real is a real, and
// anything else ("TRUE", "none", names, texts) stays text.
class CSVCell {
 public:
  enum class Kind { Int, Real, Text };

  // An empty text.
  CSVCell() = default;
  explicit CSVCell(std::int32_t value) : value_(value) {}
  explicit CSVCell(float value) : value_(value) {}
  explicit CSVCell(std::string value) : value_(std::move(value)) {}

  // The cell a field's text becomes. Integers and reals may carry surrounding white space and a
  // leading sign; reals may have an exponent ("1e3"). Infinities, NaN, hexadecimal, digit
  // grouping and values out of range are not numbers here, so they stay text.
  static CSVCell fromText(std::string_view text);

  // Kind's values follow the order of value_'s alternatives.
  Kind kind() const { return static_cast<Kind>(value_.index()); }

  // Integer columns; anything else is a data error.
  std::int32_t asInt() const;
  // Real columns. A real written without a fraction ("2") reads as an integer cell, so integers
  // are accepted too.
  float asFloat() const;
  // Text columns. A number gives its decimal text ("12", "1.5"), as managers that build a key or
  // a label from any cell expect.
  std::string asString() const;

  // "integer 12", "real 1.5", "text "abc"": for messages about bad content.
  std::string describe() const;

  bool operator==(const CSVCell&) const = default;

 private:
  std::variant<std::int32_t, float, std::string> value_{std::string()};
};

// A table's header and the cells of all its rows, in one block the rows share.
struct CSVSheet;

// A cell as a row hands it out, knowing where it stands: a reader that asks for the wrong kind
// gets a message naming the table, the file line and the column, so the designer goes straight
// to the cell ("CSV/Order.csv:12: column "count": expected an integer, found text "abc"").
// Anything else a cell offers is reached through it as a cell.
class CSVField {
 public:
  std::int32_t asInt() const;
  float asFloat() const;
  std::string asString() const { return cell_->asString(); }
  operator const CSVCell&() const { return *cell_; }

 private:
  friend class CSVRow;
  CSVField(const CSVCell& cell, const CSVSheet& sheet, std::uint32_t position, std::uint32_t line)
      : cell_(&cell), sheet_(&sheet), position_(position), line_(line) {}

  // "CSV/Order.csv:12: column "count"".
  std::string where() const;

  const CSVCell* cell_;
  const CSVSheet* sheet_;
  std::uint32_t position_;
  std::uint32_t line_;
};

// One data line of a table. A line with fewer fields than the header has no cell for the trailing
// columns; fields beyond the header are dropped. A repeated header name keeps the last value.
// Rows share their table's cells, so copying a row is cheap and the copy stays valid on its own.
class CSVRow {
 public:
  // The cell under a column; a column this row lacks is a data error (it throws CSVDataError
  // naming the table, the line and the column). The field holds while the table's rows do.
  CSVField operator[](std::string_view column) const;
  // The cell, or nullptr when this row lacks the column.
  const CSVCell* find(std::string_view column) const;
  bool contains(std::string_view column) const { return find(column) != nullptr; }

  // The header line's names in order, as written (for the content checker and messages).
  const std::vector<std::string>& header() const;
  // How many fields this line gave, at most the header's length: below it, a short line.
  std::size_t size() const { return count_; }
  // The file line the row came from, counted as an editor shows it: the header is line 1.
  int line() const { return static_cast<int>(line_); }

 private:
  friend class CSVReader;
  CSVRow(std::shared_ptr<const CSVSheet> sheet, std::size_t first, std::uint32_t count, std::uint32_t line)
      : sheet_(std::move(sheet)), first_(first), count_(count), line_(line) {}

  // "CSV/Order.csv:12".
  std::string where() const;

  std::shared_ptr<const CSVSheet> sheet_;
  std::size_t first_ = 0;
  // Where it came from is kept once per row, never per cell: a table has thousands of cells and
  // the game reads them in the middle of a tap.
  std::uint32_t count_ = 0;
  std::uint32_t line_ = 0;
};

using CSVTable = std::vector<CSVRow>;

class CSVReader {
 public:
  // The rows of the table at `file` ("CSV/" + table name), read through the game's resources.
  // Each table is parsed once and kept: every call returns the same rows, so callers may read a
  // table once per message shown. The reference holds until ClearCache. A missing resource
  // throws engine::ResourceError, and the next call tries again. Data errors in its cells name
  // it as its file: "CSV/Order" is "CSV/Order.csv".
  static const CSVTable& Read(const std::string& file);

  // How many rows of the table ("Language", read from "CSV/Language") hold every given text in
  // the given columns: the length of a list a scene writes once, "a button per language".
  static int CountRows(std::string_view table, const std::map<std::string, std::string>& where);

  // Forgets every kept table, so the next Read loads the text again (a relaunch, or new
  // resources installed).
  static void ClearCache();

  // The rows of a table's text. Line 0 is the header, taken verbatim; lines end in CR LF, LF CR,
  // LF or CR; a field ends at a comma followed by an even number of double quotes up to the end
  // of its line (commas inside a quoted text do not split). Each field loses its leading and
  // trailing double quotes, then every "//" is deleted, every "<br>" becomes a line feed and every
  // "<c>" a comma, in that order. A line whose first field is empty is skipped: blank lines, and
  // rows left without a first value. A UTF-8 byte order mark before the header is not part of
  // it. `source` names the table in messages ("CSV/Order.csv").
  static CSVTable Parse(std::string_view text, std::string_view source = {});
};
