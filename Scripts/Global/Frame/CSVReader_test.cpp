// The tables are the whole of the game's content: a field split one comma off, a lost row or a
// number read as text shows the player the wrong item, price or line.

#include "Scripts/Global/Frame/CSVReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/services/Resources.h"
#include "engine/services/Services.h"

// Stands in the global namespace with CSVCell because googletest finds PrintTo by
// argument-dependent lookup, which would not look inside the unnamed namespace below.
void PrintTo(const CSVCell& cell, std::ostream* os) { *os << cell.describe(); }

namespace {

// The kind is part of equality: I(2) and R(2) are different cells, so an expected row states the
// kind as well as the value.
CSVCell I(std::int32_t v) { return CSVCell(v); }
CSVCell R(float v) { return CSVCell(v); }
CSVCell T(std::string v) { return CSVCell(std::move(v)); }

// A row as the cells it holds by column name, so whole tables compare in one expectation.
using Cells = std::map<std::string, CSVCell>;

// Walks the header rather than the cells, so a column that a short line lacks leaves no key. That
// keeps "a,b,c\n1,2" (no "c") apart from "a,b,c\n1,2," (an empty "c"). A repeated header name is
// visited twice and stores the same cell both times.
std::vector<Cells> cellsOf(const CSVTable& rows) {
  std::vector<Cells> out;
  for (const CSVRow& row : rows) {
    Cells& cells = out.emplace_back();
    for (const std::string& name : row.header()) {
      // Uses find because operator[] throws on a column the row lacks.
      if (const CSVCell* cell = row.find(name)) cells[name] = *cell;
    }
  }
  return out;
}

// --- whole tables: lines, rows, header ------------------------------------------------------

struct TableCase {
  // Ends the generated test's name, so it must be unique in its list and made of letters, digits
  // or underscores.
  const char* name;
  std::string text;
  // Expected rows in file order; the header and skipped lines have no entry.
  std::vector<Cells> rows;
};

// In the unbalanced case 1,"x,2 the first comma has one quote after it, an odd number, so it does
// not split; the second has none and does, giving 1,"x and 2. A quoted empty first field keeps its
// line because the test for emptiness comes before the quotes are removed.
const std::vector<TableCase> kTableCases = {
    {"HeaderOnly", "id,name", {}},
    {"HeaderAndLineBreak", "id,name\n", {}},
    {"EmptyResource", "", {}},
    {"NoFinalLineBreak",
     "id,name\n1,Salt\n2,Herb",
     {{{"id", I(1)}, {"name", T("Salt")}}, {{"id", I(2)}, {"name", T("Herb")}}}},
    {"EveryLineBreak", "id\r\n1\n2\r3\n\r4\r\n", {{{"id", I(1)}}, {{"id", I(2)}}, {{"id", I(3)}}, {{"id", I(4)}}}},
    {"BlankLinesSkipped", "id\n\n1\r\n\r\n\n2\n", {{{"id", I(1)}}, {{"id", I(2)}}}},
    {"EmptyFirstFieldSkipsTheLine", "id,name\n,ghost\n1,Salt", {{{"id", I(1)}, {"name", T("Salt")}}}},
    {"QuotedEmptyFirstFieldKeepsTheLine", "id,name\n\"\",Salt", {{{"id", T("")}, {"name", T("Salt")}}}},
    {"QuotedCommaStaysInTheField",
     "id,name,cost\n1,\"Salt, sea\",5",
     {{{"id", I(1)}, {"name", T("Salt, sea")}, {"cost", I(5)}}}},
    {"UnbalancedQuoteHoldsTheCommasBeforeIt", "a,b\n1,\"x,2", {{{"a", T("1,\"x")}, {"b", I(2)}}}},
    {"EmptyFieldsInside", "a,b,c\n1,,3", {{{"a", I(1)}, {"b", T("")}, {"c", I(3)}}}},
    {"ShortLineLacksTrailingColumns", "a,b,c\n1,2", {{{"a", I(1)}, {"b", I(2)}}}},
    {"ExtraFieldsDropped", "a,b\n1,2,3,\"4,5\"", {{{"a", I(1)}, {"b", I(2)}}}},
    {"RepeatedNameKeepsTheLastValue", "a,b,a\n1,2,3\n4,5", {{{"a", I(3)}, {"b", I(2)}}, {{"a", I(4)}, {"b", I(5)}}}},
    {"HeaderTakenVerbatim", "\"id\", name ,x//y\n1,2,3", {{{"\"id\"", I(1)}, {" name ", I(2)}, {"x//y", I(3)}}}},
    {"ByteOrderMarkIsNotPartOfTheFirstName", "\xEF\xBB\xBFid\n7", {{{"id", I(7)}}}},
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class CSVParseTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(CSVParseTable, GivesTheRows) {
  const TableCase& c = GetParam();
  // Compares the whole table at once, so an extra row or a surplus column fails as surely as a
  // wrong value. PrintToString escapes the line breaks, which would otherwise be invisible in the
  // failure message.
  EXPECT_EQ(cellsOf(CSVReader::Parse(c.text)), c.rows) << "text: " << ::testing::PrintToString(c.text);
}

// Names each test after its case instead of its index, so inserting a case does not rename the
// ones after it.
INSTANTIATE_TEST_SUITE_P(Cases, CSVParseTable, ::testing::ValuesIn(kTableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- one field: quotes, markup, and the cell kind -------------------------------------------

struct FieldCase {
  const char* name;
  std::string written;  // the field as the file writes it
  // Expected value and kind together, after quotes and markup are dealt with.
  CSVCell cell;
};

// Deletion of "//" goes left to right without looking again: a///b loses its first two slashes and
// keeps the third. It also comes before the markers, so <b//r> turns into <br> and then a line
// feed. The kind is decided last: <br>12 is a line feed and 12, and the line feed counts as
// surrounding white space. 2147483648 is one above the largest 32-bit integer, hence a real.
const std::vector<FieldCase> kFieldCases = {
    {"Integer", "12", I(12)},
    {"Real", "1.5", R(1.5f)},
    {"NegativeInteger", "-3", I(-3)},
    {"Word", "abc", T("abc")},
    {"LeadingZeros", "007", I(7)},
    {"SurroundingWhiteSpace", " 12\t", I(12)},
    {"PlusSign", "+5", I(5)},
    {"SmallestInteger", "-2147483648", I(std::numeric_limits<std::int32_t>::min())},
    {"BeyondIntegerIsReal", "2147483648", R(2147483648.0f)},
    {"Exponent", "1e3", R(1000.0f)},
    {"PointFirst", ".5", R(0.5f)},
    {"QuotedNumber", "\"42\"", I(42)},
    {"Flag", "TRUE", T("TRUE")},
    {"None", "none", T("none")},
    {"TwoNumbers", "1 2", T("1 2")},
    {"TwoSigns", "+-3", T("+-3")},
    {"SignOnly", "-", T("-")},
    {"Infinity", "inf", T("inf")},
    {"NotANumber", "nan", T("nan")},
    {"Hexadecimal", "0x10", T("0x10")},
    {"DigitGrouping", "\"1,000\"", T("1,000")},
    {"RealOutOfRange", "1e50", T("1e50")},
    {"CommaMarker", "Salt<c>sea", T("Salt,sea")},
    {"QuotedLineBreak", "\"Hello,<br>witch\"", T("Hello,\nwitch")},
    {"QuotedDoubleSlash", "\"see moon://pond\"", T("see moon:pond")},
    {"DoubledQuotesStayInside", "\"say \"\"hi\"\"\"", T("say \"\"hi")},
    {"OnlyQuotes", "\"\"\"\"", T("")},
    {"TripleSlashKeepsOne", "a///b", T("a/b")},
    {"SlashesRemovedBeforeMarkers", "<b//r>x<//c>y", T("\nx,y")},
    {"MarkupBeforeTheKind", "<br>12", I(12)},
    {"SlashesInsideANumber", "1//2", I(12)},
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class CSVParseField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CSVParseField, GivesTheCell) {
  const FieldCase& c = GetParam();
  // The field goes first and a known one follows, so a wrong split shows up as a changed "next" as
  // well. An entry in the list must not be written as nothing at all, since an empty first field
  // would skip the line.
  const std::vector<Cells> rows = cellsOf(CSVReader::Parse("v,next\n" + c.written + ",end"));
  // An assertion rather than an expectation, because rows[0] is read next.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (Cells{{"v", c.cell}, {"next", T("end")}})) << "written: " << c.written;
}

INSTANTIATE_TEST_SUITE_P(Cases, CSVParseField, ::testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- reading cells and rows as the game does ------------------------------------------------

TEST(CSVCell, WrongKindIsADataError) {
  // The kind decides, not the value: 1.0 is whole but is still refused as an integer.
  EXPECT_THROW(T("abc").asInt(), CSVDataError);
  EXPECT_THROW(R(1.0f).asInt(), CSVDataError);
  EXPECT_THROW(T("1.5x").asFloat(), CSVDataError);
}

// Widening goes from integer to real and from either number to text; the test above covers the
// refused directions.
TEST(CSVCell, NumbersReadAsWiderKinds) {
  EXPECT_EQ(I(2).asFloat(), 2.0f);
  EXPECT_EQ(I(-3).asString(), "-3");
  EXPECT_EQ(R(1.5f).asString(), "1.5");
  EXPECT_EQ(T("Witch").asString(), "Witch");
}

// A bad cell is found by a player, far from the table: the message alone must send the designer
// to the file, the line and the column.
struct MisreadCase {
  const char* name;
  std::string source;
  std::string text;
  // Position among the parsed rows, from 0, not the file line: skipped lines take no position but
  // do count in the message.
  std::size_t row;
  // Performs the one read that must throw; parsing itself accepts each of these texts.
  std::function<void(const CSVRow&)> read;
  std::string message;
};

void PrintTo(const MisreadCase& c, std::ostream* os) { *os << c.name; }

const std::vector<MisreadCase> kMisreadCases = {
    {"TextAsInteger", "CSV/Order.csv", "id,count\n1,2\n2,abc", 1, [](const CSVRow& r) { (void)r["count"].asInt(); },
     "CSV/Order.csv:3: column \"count\": expected an integer, found text \"abc\""},
    {"RealAsInteger", "CSV/Order.csv", "id,count\n1,2.5", 0, [](const CSVRow& r) { (void)r["count"].asInt(); },
     "CSV/Order.csv:2: column \"count\": expected an integer, found real 2.5"},
    {"TextAsReal", "CSV/Pet.csv", "id,speed\n1,fast", 0, [](const CSVRow& r) { (void)r["speed"].asFloat(); },
     "CSV/Pet.csv:2: column \"speed\": expected a real, found text \"fast\""},
    // The line a designer's editor shows: blank and skipped lines count, whatever ends them.
    {"LinesCountedAsTheEditorShowsThem", "CSV/Order.csv", "id,count\r\n\r\n,gone\n\r1,x\r2,y", 1,
     [](const CSVRow& r) { (void)r["count"].asInt(); },
     "CSV/Order.csv:5: column \"count\": expected an integer, found text \"y\""},
    {"ByteOrderMarkMovesNoLine", "CSV/Order.csv", "\xEF\xBB\xBFid,count\n1,x", 0,
     [](const CSVRow& r) { (void)r["count"].asInt(); },
     "CSV/Order.csv:2: column \"count\": expected an integer, found text \"x\""},
    // A repeated name reads its last copy, and the message names that column.
    {"RepeatedNameNamesTheCopyRead", "CSV/Order.csv", "count,id,count\n1,2,x", 0,
     [](const CSVRow& r) { (void)r["count"].asInt(); },
     "CSV/Order.csv:2: column \"count\": expected an integer, found text \"x\""},
    {"ShortLine", "CSV/Inventory.csv", "id,name,cost\n1,Salt", 0, [](const CSVRow& r) { (void)r["cost"]; },
     "CSV/Inventory.csv:2: the line ends before column \"cost\""},
    {"NoSuchColumn", "CSV/Inventory.csv", "id,name\n1,Salt", 0, [](const CSVRow& r) { (void)r["price"]; },
     "CSV/Inventory.csv:2: the table has no column \"price\""},
    {"UnnamedTable", "", "id\nx", 0, [](const CSVRow& r) { (void)r["id"].asInt(); },
     "table:2: column \"id\": expected an integer, found text \"x\""},
};

class CSVMisread : public ::testing::TestWithParam<MisreadCase> {};

TEST_P(CSVMisread, NamesTheTableLineAndColumn) {
  const MisreadCase& c = GetParam();
  const CSVTable rows = CSVReader::Parse(c.text, c.source);
  ASSERT_GT(rows.size(), c.row);
  try {
    c.read(rows[c.row]);
    // Reached only when nothing was thrown. FAIL records the failure and returns, so the handler
    // below does not swallow it.
    FAIL() << "the read must be a data error";
  } catch (const CSVDataError& e) {
    EXPECT_EQ(std::string(e.what()), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CSVMisread, ::testing::ValuesIn(kMisreadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CSVRow, MissingColumnIsNamedInTheError) {
  const CSVTable rows = CSVReader::Parse("id,name,cost\n1,Salt", "CSV/Inventory");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["name"].asString(), "Salt");
  // The same gap seen three ways: find gives nullptr, size counts the two fields the line has, and
  // operator[] throws.
  EXPECT_EQ(rows[0].find("cost"), nullptr);
  EXPECT_EQ(rows[0].size(), 2u);
  try {
    (void)rows[0]["cost"];
    FAIL() << "a missing column must not read as a cell";
  } catch (const CSVDataError& e) {
    EXPECT_NE(std::string(e.what()).find("CSV/Inventory"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("\"cost\""), std::string::npos) << e.what();
  }
}

// --- kept tables read through the resources -------------------------------------------------

class CountingResources : public engine::Resources {
 public:
  // The transparent comparator lets find and contains take a string_view without building a
  // string.
  std::map<std::string, std::string, std::less<>> files;
  int reads = 0;

  const std::string& text(std::string_view path) override {
    // Counted before the lookup, so a failed load counts too; the retry test relies on it.
    ++reads;
    const auto found = files.find(path);
    if (found == files.end()) throw engine::ResourceError("no resource " + std::string(path));
    return found->second;
  }
  bool exists(std::string_view path) const override { return files.contains(path); }
  // Reading a table calls text() alone, so the image and path answers can be empty.
  engine::ImageInfo image(std::string_view) override { return {}; }
  std::string filePath(std::string_view) const override { return {}; }
};

class CSVReaderRead : public ::testing::Test {
 protected:
  // The kept tables are static and shared by all tests in the process, and several tests use the
  // same path, so each starts and ends with none kept.
  void SetUp() override { CSVReader::ClearCache(); }
  void TearDown() override { CSVReader::ClearCache(); }

  // Declared before installed_, so it exists before its address is handed over and is destroyed
  // after it.
  CountingResources resources_;

 private:
  // Copies the current services and replaces the resources alone, leaving the others as they were.
  engine::ScopedServices installed_{[this] {
    engine::Services mine = engine::services();
    mine.resources = &resources_;
    return mine;
  }()};
};

TEST_F(CSVReaderRead, ParsesEachTableOnceAndReturnsTheSameRows) {
  resources_.files["CSV/Inventory"] = "id,name\n100101,Potion\n100201,Toy";
  resources_.files["CSV/Pet"] = "id\n1";
  const CSVTable& first = CSVReader::Read("CSV/Inventory");
  const CSVTable& pets = CSVReader::Read("CSV/Pet");
  const CSVTable& again = CSVReader::Read("CSV/Inventory");
  // Compares addresses, not contents: the first reference must still be good after another table
  // was added.
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(resources_.reads, 2);
  EXPECT_EQ(cellsOf(again),
            (std::vector<Cells>{{{"id", I(100101)}, {"name", T("Potion")}}, {{"id", I(100201)}, {"name", T("Toy")}}}));
  EXPECT_EQ(cellsOf(pets), (std::vector<Cells>{{{"id", I(1)}}}));
}

TEST_F(CSVReaderRead, ClearCacheLoadsTheTextAgain) {
  resources_.files["CSV/MaxTime"] = "name,maxTime\nWitchPot,60";
  EXPECT_EQ(CSVReader::Read("CSV/MaxTime")[0]["maxTime"].asInt(), 60);
  resources_.files["CSV/MaxTime"] = "name,maxTime\nWitchPot,90";
  // The text now says 90, but the kept rows still answer 60 until the cache is cleared.
  EXPECT_EQ(CSVReader::Read("CSV/MaxTime")[0]["maxTime"].asInt(), 60);
  CSVReader::ClearCache();
  EXPECT_EQ(CSVReader::Read("CSV/MaxTime")[0]["maxTime"].asInt(), 90);
}

TEST_F(CSVReaderRead, ACopiedRowOutlivesTheCache) {
  resources_.files["CSV/Pet"] = "id,name\n3,Chick";
  // A copy, not a reference: it shares ownership of the cells, which therefore survive the table's
  // removal.
  const CSVRow kept = CSVReader::Read("CSV/Pet")[0];
  CSVReader::ClearCache();
  EXPECT_EQ(kept["id"].asInt(), 3);
  EXPECT_EQ(kept["name"].asString(), "Chick");
}

TEST_F(CSVReaderRead, CellErrorsNameTheTablesFile) {
  resources_.files["CSV/MaxTime"] = "name,maxTime\nWitchPot,soon";
  try {
    (void)CSVReader::Read("CSV/MaxTime")[0]["maxTime"].asInt();
    FAIL() << "text in an integer column must be a data error";
  } catch (const CSVDataError& e) {
    // The path has no dot after its last slash, so ".csv" is added in the message.
    EXPECT_EQ(std::string(e.what()), "CSV/MaxTime.csv:2: column \"maxTime\": expected an integer, found text \"soon\"");
  }
}

TEST_F(CSVReaderRead, MissingTableThrowsAndIsTriedAgain) {
  EXPECT_THROW(CSVReader::Read("CSV/Order"), engine::ResourceError);
  resources_.files["CSV/Order"] = "id\n5";
  ASSERT_EQ(CSVReader::Read("CSV/Order").size(), 1u);
  // One failed load and one successful one: the failure left no empty table behind.
  EXPECT_EQ(resources_.reads, 2);
}

}  // namespace
