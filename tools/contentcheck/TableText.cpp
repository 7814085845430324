/*
 * Turns the text of one table into a Table and reports what the game's reader would drop or alter.
 * The text is split into lines and fields here, and the header, field and encoding checks run on
 * those views, while the rows themselves come from CSVReader. The two passes meet in table.lines,
 * which holds the file line of each row, so a line must be recorded there exactly when the reader
 * makes a row of it. The header has to be stored before any data line is checked, because the
 * field checks name its columns.
 */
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
    // CR LF is one line end, so its second half is skipped; LF LF is two and leaves an empty line
    // between. Empty lines stay in the result, which keeps index + 1 equal to the file line
    // number.
    if (i + 1 < text.size() && text[i + 1] == other) ++i;
    start = i + 1;
  }
  // The rest after the last line end is a line too, even when empty, so the result has at least
  // one entry and front() is valid on it.
  lines.push_back(text.substr(start));
  return lines;
}

// A line's fields as the game cuts them: at every comma with an even number of double quotes
// after it on the line.
std::vector<std::string_view> splitFields(std::string_view line) {
  // Example: 1,"a,b",c has two quotes. At the first comma two are still to come, so it cuts; at
  // the second one is, so it stays in the text; at the third none is, so it cuts. That makes three
  // fields.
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
    // Unnamed columns leave the loop here, so several of them are not also reported as repeats of
    // each other.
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
    // insert fails from the second occurrence on, so a name used three times gives two findings
    // and the first column gives none.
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
    // Fields fill the columns from the left, so the missing ones are the tail of the header: three
    // fields under id,image,who,default leave out default.
    std::vector<std::string> missing(table.header.begin() + static_cast<std::ptrdiff_t>(fields.size()),
                                     table.header.end());
    report.add(where, "the line gives " + std::to_string(fields.size()) + " of the " + std::to_string(columns) +
                          " columns; the row has no " + joined(missing));
  }
  // Stops at the shorter of the two: extra fields have no header name to report under, and missing
  // fields have no text.
  for (std::size_t j = 0; j < std::min(fields.size(), columns); ++j) {
    const std::string_view field = fields[j];
    const std::string at = where + ":" + table.header[j];
    // An empty field or one made only of quotes gives npos, which min turns into the field's size,
    // so the quote check is skipped. The field "hi" has lead 1 and trail 1 and is accepted; say
    // "hi" has 0 and 1 and is reported.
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

// The length of the well-formed UTF-8 sequence at `at`, or 0: no overlong forms, no surrogates,
// nothing past U+10FFFF, as the font code and every other tool expect.
std::size_t sequenceLength(std::string_view s, std::size_t at) {
  // Past the end this reads as 0, which is below every continuation range, so a sequence cut off
  // by the end of the text fails without a separate length test.
  const auto byte = [&](std::size_t i) { return at + i < s.size() ? static_cast<unsigned char>(s[at + i]) : 0u; };
  const auto follows = [&](std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) {
    return byte(i) >= lo && byte(i) <= hi;
  };
  const unsigned b = byte(0);
  if (b < 0x80) return 1;
  // C0 and C1 could only begin overlong forms and 80 to BF only continue a sequence, so these lead
  // bytes match no branch and end at 0.
  if (b >= 0xC2 && b <= 0xDF) return follows(1) ? 2 : 0;
  if (b >= 0xE0 && b <= 0xEF) {
    // The second byte carries the limits: after E0 it starts at A0, which excludes overlong forms,
    // and after ED it ends at 9F, which excludes surrogates. ED A0 80 therefore gives 0.
    const bool second = b == 0xE0 ? follows(1, 0xA0) : b == 0xED ? follows(1, 0x80, 0x9F) : follows(1);
    return second && follows(2) ? 3 : 0;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    // After F0 the second byte starts at 90, again against overlong forms; after F4 it ends at 8F,
    // so F4 8F BF BF, U+10FFFF, is the last sequence accepted.
    const bool second = b == 0xF0 ? follows(1, 0x90) : b == 0xF4 ? follows(1, 0x80, 0x8F) : follows(1);
    return second && follows(2) && follows(3) ? 4 : 0;
  }
  return 0;
}

std::string hexByte(unsigned char b) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[b >> 4] + kDigits[b & 15];
}

// Invalid UTF-8 and stray byte-order marks, one finding per field, at the cell (or, on the
// header, at its line). Positions count characters from 1, as an editor's column does.
void checkEncoding(const Table& table, int line, std::string_view text, const std::vector<std::string_view>& fields,
                   bool header, Report& report) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The current field is found by comparing addresses, so fields must be views cut from this same
  // text. It only moves forward, as the scan does.
  std::size_t field = 0;
  std::size_t reportedField = std::string::npos;
  std::size_t character = 0;
  for (std::size_t at = 0; at < text.size(); ++character) {
    while (field + 1 < fields.size() && text.data() + at >= fields[field + 1].data()) ++field;
    const std::size_t length = sequenceLength(text, at);
    const bool mark = length == 3 && text.substr(at, 3) == kByteOrderMark;
    if ((length == 0 || mark) && field != reportedField) {
      reportedField = field;
      // A data line's number must already be the last entry of table.lines, since that entry is
      // taken as the current row. The header and extra fields have no such cell and fall back to
      // the line.
      const std::string where = header || field >= table.header.size()
                                    ? table.path + ":" + std::to_string(line)
                                    : table.at(table.lines.size() - 1, table.header[field]);
      const std::string column = header ? "column " + std::to_string(field + 1) + ": " : "";
      const std::string position = " at character " + std::to_string(character + 1) + " of the line";
      report.add(where, column + (mark ? "a byte-order mark (U+FEFF)" + position +
                                             ": an invisible character that becomes part of the text (two files "
                                             "joined into one?)"
                                       : "invalid UTF-8: byte " + hexByte(static_cast<unsigned char>(text[at])) +
                                             position + "; the game shows a broken character there"));
    }
    // An invalid byte advances by one and counts as one character, so the scan moves on and picks
    // up again at the next valid sequence.
    at += length == 0 ? 1 : length;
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
  // Removed before the header is split; otherwise the mark would stick to the first column's name
  // and that column would not be found.
  if (body.starts_with(kByteOrderMark)) {
    body.remove_prefix(kByteOrderMark.size());
    report.add(table.atHeader(),
               "the file starts with a UTF-8 byte-order mark; the game skips it, but other tools take it for part "
               "of the first column's name: save the table as UTF-8 without one");
  }
  // UTF-16 is read as bytes that are no UTF-8 at all: one finding says why.
  const bool utf16 = body.starts_with("\xFF\xFE") || body.starts_with("\xFE\xFF");
  if (utf16) {
    report.add(table.at(), "the table is saved as UTF-16; the game reads UTF-8, so it finds none of its columns");
  }
  const std::vector<std::string_view> lines = splitLines(body);
  const std::vector<std::string_view> names = splitFields(lines.front());
  table.header.assign(names.begin(), names.end());
  checkHeader(table, names, report);
  // Skipped for UTF-16, whose bytes would otherwise add an encoding finding to field after field
  // on top of the one above.
  if (!utf16) checkEncoding(table, 1, lines.front(), names, true, report);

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
    // Skipped before its number is stored, because the reader makes no row of it. Storing it would
    // shift the line number of every later row.
    if (fields.front().empty()) {
      report.add(where, readByPosition(name) ? "the first field is empty, so the game skips the line and every later "
                                               "row moves up by one"
                                             : "the first field is empty, so the game skips the line");
      continue;
    }
    table.lines.push_back(number);
    checkFields(table, number, fields, report);
    if (!utf16) checkEncoding(table, number, line, fields, false, report);
  }

  // The reader gets the whole text, with any leading mark, so the rows are built from the file as
  // it is and not from the views above.
  table.rows = CSVReader::Parse(text, table.path);
  if (table.rows.size() != table.lines.size()) {
    report.add(table.at(), "the game reads " + std::to_string(table.rows.size()) + " rows where the checker counts " +
                               std::to_string(table.lines.size()) + " lines; line numbers below may be off");
    // Row r is looked up as lines[r], so both must have the same length. Surplus numbers are cut
    // off, and rows without one get 0, which is no real line.
    table.lines.resize(table.rows.size(), 0);
  }
  return table;
}

}  // namespace contentcheck
