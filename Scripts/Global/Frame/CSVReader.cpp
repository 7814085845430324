// The table parser: text in, rows out. It touches no resources, so the fuzz target and the
// benchmark build it on its own (the kept tables read through resources are in CSVReaderCache.cpp).

#include "Scripts/Global/Frame/CSVReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <limits>
#include <system_error>

// Column lookups happen for every cell the game reads, so the header keeps a small open-addressed
// index of its names instead of a map of nodes.
struct CSVSheet {
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  std::string source;
  std::vector<std::string> names;
  // For each position, the position of the same name earlier in the header, or kNone: a short
  // line whose last copy of a repeated name is missing falls back to an earlier copy.
  std::vector<std::uint32_t> earlier;
  // The last position of each name, by hash; a power of two at least twice the names.
  std::vector<std::uint32_t> slots;
  // Row after row; a row is a run of them.
  std::vector<CSVCell> cells;

  static std::size_t hash(std::string_view name) {
    std::size_t h = 14695981039346656037ull;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
  }

  void index() {
    std::size_t size = 4;
    while (size < 2 * names.size()) size *= 2;
    slots.assign(size, kNone);
    earlier.assign(names.size(), kNone);
    for (std::uint32_t i = 0; i < names.size(); ++i) {
      std::uint32_t& slot = slots[slotFor(names[i])];
      earlier[i] = slot;
      slot = i;
    }
  }

  // The last position of `name` below `width` (a row's field count), or kNone.
  std::uint32_t position(std::string_view name, std::size_t width) const {
    std::uint32_t at = slots[slotFor(name)];
    while (at != kNone && at >= width) at = earlier[at];
    return at;
  }

 private:
  // The slot holding `name`, or the empty one where it would go.
  std::size_t slotFor(std::string_view name) const {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash(name) & mask;; i = (i + 1) & mask) {
      if (slots[i] == kNone || names[slots[i]] == name) return i;
    }
  }
};

namespace {

// Spreadsheet programs like to start a UTF-8 file with one; it is not part of the first name.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The white space a number may carry around it; a "<br>" at either end of a field counts too.
bool isWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What the line scan stops at; every other byte (letters, digits, UTF-8 text) it passes in one
// table look-up.
enum ByteClass : std::uint8_t { kPlain = 0, kQuote = 1, kComma = 2, kBreak = 4, kMarkup = 8 };

constexpr std::array<std::uint8_t, 256> kByteClass = [] {
  std::array<std::uint8_t, 256> table{};
  table['"'] = kQuote;
  table[','] = kComma;
  table['\n'] = kBreak;
  table['\r'] = kBreak;
  table['/'] = kMarkup;
  table['<'] = kMarkup;
  return table;
}();

// Reads the text line by line and cuts each line into its fields. A line break is CR LF, LF CR,
// LF or CR, each counted once, so files saved on any system read alike; a text ending in a break
// has an empty last line.
//
// A comma splits when an even number of quotes follows it on the line. One pass finds the line's
// end and notes each comma under the parity of the quotes before it; once the whole count is
// known, the commas whose parity matches it are the ones with an even number after them. No
// comma ever looks ahead, however long the line.
class LineScanner {
 public:
  explicit LineScanner(std::string_view text) : text_(text) {
    // Room for the lines of a wide table without regrowing.
    for (auto& commas : commas_) commas.reserve(64);
    fields_.reserve(64);
  }

  // The next line's fields, at most `limit` of them (later ones lie beyond the header).
  bool next(std::size_t limit) {
    if (done_) return false;
    ++line_;
    const char* data = text_.data();
    const std::size_t size = text_.size();
    const std::size_t begin = pos_;
    commas_[0].clear();
    commas_[1].clear();
    std::size_t quotes = 0;
    std::uint8_t seen = 0;
    std::size_t end = begin;
    for (; end < size; ++end) {
      const std::uint8_t k = kByteClass[static_cast<unsigned char>(data[end])];
      if (k == kPlain) continue;
      if (k == kBreak) break;
      if (k == kQuote) {
        ++quotes;
      } else if (k == kComma) {
        commas_[quotes & 1].push_back(end);
      }
      seen |= k;
    }
    mayHoldMarkup_ = (seen & kMarkup) != 0;

    fields_.clear();
    std::size_t fieldStart = begin;
    for (std::size_t comma : commas_[quotes & 1]) {
      fields_.push_back(text_.substr(fieldStart, comma - fieldStart));
      if (fields_.size() == limit) break;
      fieldStart = comma + 1;
    }
    if (fields_.size() < limit) fields_.push_back(text_.substr(fieldStart, end - fieldStart));

    if (end == size) {
      done_ = true;
    } else {
      const char other = data[end] == '\n' ? '\r' : '\n';
      pos_ = end + (end + 1 < size && data[end + 1] == other ? 2 : 1);
    }
    return true;
  }

  const std::vector<std::string_view>& fields() const { return fields_; }
  // The file line of the fields, from 1.
  std::uint32_t line() const { return line_; }
  // False when the line has no "/" or "<" at all, so no field needs the markers replaced.
  bool mayHoldMarkup() const { return mayHoldMarkup_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  bool done_ = false;
  bool mayHoldMarkup_ = false;
  std::uint32_t line_ = 0;
  std::vector<std::size_t> commas_[2];
  std::vector<std::string_view> fields_;
};

// Replaces every `from` in one left-to-right pass that never looks again at what it wrote, so
// "///" keeps one "/". In place: the replacements are never longer than what they replace.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
  std::size_t at = s.find(from);
  if (at == std::string::npos) return;
  char* data = s.data();
  std::size_t write = at;
  std::size_t read = at;
  while (at != std::string::npos) {
    std::memmove(data + write, data + read, at - read);
    write += at - read;
    std::memcpy(data + write, to.data(), to.size());
    write += to.size();
    read = at + from.size();
    at = s.find(from, read);
  }
  std::memmove(data + write, data + read, s.size() - read);
  s.resize(write + s.size() - read);
}

// Whether a field may hold "//", "<br>" or "<c>": most fields hold none and are taken as they are.
bool mayHoldMarkup(std::string_view field) {
  for (char c : field) {
    if (c == '/' || c == '<') return true;
  }
  return false;
}

CSVCell cellOf(std::string_view field, bool lineMayHoldMarkup, std::string& scratch) {
  std::size_t first = 0;
  std::size_t last = field.size();
  while (first < last && field[first] == '"') ++first;
  while (last > first && field[last - 1] == '"') --last;
  field = field.substr(first, last - first);
  if (!lineMayHoldMarkup || !mayHoldMarkup(field)) return CSVCell::fromText(field);
  // "//" goes first: a writer can hide a marker from it ("<b//r>" still becomes a line break).
  scratch.assign(field);
  replaceAll(scratch, "//", "");
  replaceAll(scratch, "<br>", "\n");
  replaceAll(scratch, "<c>", ",");
  return CSVCell::fromText(scratch);
}

std::size_t countOf(std::string_view text, char c) {
  std::size_t n = 0;
  for (std::size_t at = text.find(c); at != std::string_view::npos; at = text.find(c, at + 1)) ++n;
  return n;
}

// How many lines a text holds, for reserving: one more than its LFs, or than its CRs when it has
// no LF (a text that mixes both may hold more, and the lists then grow as usual).
std::size_t estimateLines(std::string_view text) {
  const std::size_t lineFeeds = countOf(text, '\n');
  return 1 + (lineFeeds > 0 ? lineFeeds : countOf(text, '\r'));
}

}  // namespace

CSVCell CSVCell::fromText(std::string_view text) {
  std::string_view number = text;
  while (!number.empty() && isWhite(number.front())) number.remove_prefix(1);
  // from_chars reads a minus but no plus; "+-3" is no number.
  const bool plus = !number.empty() && number.front() == '+';
  if (plus) number.remove_prefix(1);
  // A digit or a point must open the digits: names and words are known as text at once, and
  // "inf" and "nan" stay text.
  const std::size_t lead = !plus && !number.empty() && number.front() == '-' ? 1 : 0;
  if (number.size() > lead && (isDigit(number[lead]) || number[lead] == '.')) {
    while (isWhite(number.back())) number.remove_suffix(1);
    const char* begin = number.data();
    const char* end = begin + number.size();
    std::int32_t integer = 0;
    if (auto [ptr, ec] = std::from_chars(begin, end, integer); ec == std::errc() && ptr == end) return CSVCell(integer);
    float real = 0;
    if (auto [ptr, ec] = std::from_chars(begin, end, real); ec == std::errc() && ptr == end) return CSVCell(real);
  }
  return CSVCell(std::string(text));
}

std::int32_t CSVCell::asInt() const {
  if (const auto* value = std::get_if<std::int32_t>(&value_)) return *value;
  throw CSVDataError("expected an integer, found " + describe());
}

float CSVCell::asFloat() const {
  if (const auto* value = std::get_if<float>(&value_)) return *value;
  if (const auto* value = std::get_if<std::int32_t>(&value_)) return static_cast<float>(*value);
  throw CSVDataError("expected a real, found " + describe());
}

std::string CSVCell::asString() const {
  if (const auto* value = std::get_if<std::string>(&value_)) return *value;
  char buffer[32];
  const std::to_chars_result written =
      kind() == Kind::Int ? std::to_chars(buffer, buffer + sizeof buffer, std::get<std::int32_t>(value_))
                          : std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value_));
  return std::string(buffer, written.ptr);
}

std::string CSVCell::describe() const {
  switch (kind()) {
    case Kind::Int:
      return "integer " + asString();
    case Kind::Real:
      return "real " + asString();
    case Kind::Text:
      break;
  }
  return "text \"" + std::get<std::string>(value_) + "\"";
}

const CSVCell* CSVRow::find(std::string_view column) const {
  const std::uint32_t at = sheet_->position(column, count_);
  return at == CSVSheet::kNone ? nullptr : &sheet_->cells[first_ + at];
}

CSVField CSVRow::operator[](std::string_view column) const {
  if (const std::uint32_t at = sheet_->position(column, count_); at != CSVSheet::kNone) {
    return CSVField(sheet_->cells[first_ + at], *sheet_, at, line_);
  }
  const bool inHeader = sheet_->position(column, sheet_->names.size()) != CSVSheet::kNone;
  throw CSVDataError(where() + ": " +
                     (inHeader ? "the line ends before column \"" + std::string(column) + "\""
                               : "the table has no column \"" + std::string(column) + "\""));
}

namespace {

// The table's name in messages ("CSV/Order.csv"), "table" when it was read without one.
const std::string& sourceOf(const CSVSheet& sheet) {
  static const std::string kUnnamed = "table";
  return sheet.source.empty() ? kUnnamed : sheet.source;
}

}  // namespace

std::string CSVRow::where() const { return sourceOf(*sheet_) + ":" + std::to_string(line_); }

// The cell's own message, sent to the cell. Only a misread pays for it: reading the right kind
// costs what it cost before the field knew where it was.
std::int32_t CSVField::asInt() const {
  try {
    return cell_->asInt();
  } catch (const CSVDataError& e) {
    throw CSVDataError(where() + ": " + e.what());
  }
}

float CSVField::asFloat() const {
  try {
    return cell_->asFloat();
  } catch (const CSVDataError& e) {
    throw CSVDataError(where() + ": " + e.what());
  }
}

std::string CSVField::where() const {
  return sourceOf(*sheet_) + ":" + std::to_string(line_) + ": column \"" + sheet_->names[position_] + "\"";
}

const std::vector<std::string>& CSVRow::header() const { return sheet_->names; }

CSVTable CSVReader::Parse(std::string_view text, std::string_view source) {
  CSVTable rows;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  LineScanner lines(text);
  lines.next(std::numeric_limits<std::size_t>::max());
  auto sheet = std::make_shared<CSVSheet>();
  sheet->names.assign(lines.fields().begin(), lines.fields().end());
  const std::size_t width = sheet->names.size();
  if (!lines.next(width)) return rows;

  sheet->source = source;
  sheet->index();
  // One row per line at most, each at most as wide as the header, and every cell but a row's
  // first takes a comma of the text: reserving spares the copies of growing lists on big tables.
  const std::size_t lineCount = estimateLines(text);
  rows.reserve(lineCount);
  sheet->cells.reserve(std::min(lineCount * width, text.size()));
  std::string scratch;
  do {
    const std::vector<std::string_view>& fields = lines.fields();
    if (fields.front().empty()) continue;
    const std::size_t first = sheet->cells.size();
    for (std::string_view field : fields) sheet->cells.push_back(cellOf(field, lines.mayHoldMarkup(), scratch));
    rows.push_back(CSVRow(sheet, first, static_cast<std::uint32_t>(fields.size()), lines.line()));
  } while (lines.next(width));
  return rows;
}
