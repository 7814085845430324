/*
 * Holds the expected shape of each game table as static data and compares the loaded tables with
 * it. The column check walks the catalogue, turns a localized base into one real column name per
 * language, confirms that the header has that name and then judges every cell under it. Findings
 * go to the report and a failed check does not end the pass, so one run covers all catalogued
 * tables. Tables must be read beforehand, because a cell is judged first by the kind the reader
 * gave it.
 */
#include "tools/contentcheck/TableSchema.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace contentcheck {
namespace {

constexpr CellKind kInt = CellKind::Int;
constexpr CellKind kFlag = CellKind::Flag;
constexpr CellKind kText = CellKind::Text;

// A localized base is text in every language. Column keeps a view, not a copy, so base has to
// outlive the catalogue; the string literals passed below do.
Column loc(std::string_view base) { return {base, kText, true}; }

std::string lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values other than EOF, and a non-ASCII byte can be negative
  // as plain char, so the lambda takes unsigned char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Forms the game's reader keeps as text but that other number parsers (a spreadsheet, the
// platform's own real parser) take for numbers: a cell that means different things to
// different tools.
bool looksNumeric(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // At most one sign goes, after the spaces: " -0x1F " becomes "0x1F" and is caught, while "--inf"
  // becomes "-inf" and is not.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  const std::string word = lower(text);
  if (word == "inf" || word == "infinity" || word == "nan") return true;
  // The size test keeps a bare "0x" out, since all_of over no digits would be true. "0x1F" counts
  // as a number; "0x1G" does not.
  if (word.size() > 2 && word.starts_with("0x")) {
    return std::all_of(word.begin() + 2, word.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
  }
  return false;
}

// Adds at most one finding per cell. row counts data rows from 0, not file lines; table.at turns
// it into a place for the message.
void checkCell(const Table& table, std::size_t row, const std::string& column, CellKind kind, Report& report) {
  const CSVCell* cell = table.cell(row, column);
  // A short line lacks it: reported with the line.
  if (!cell) return;
  switch (kind) {
    case CellKind::Int:
      if (cell->kind() != CSVCell::Kind::Int)
        report.add(table.at(row, column), "expected an integer, found " + cell->describe());
      break;
    case CellKind::Flag:
      // The kind is tested first, so asInt is reached only for an integer cell. A 2 is an integer
      // and still fails.
      if (cell->kind() != CSVCell::Kind::Int || (cell->asInt() != 0 && cell->asInt() != 1)) {
        report.add(table.at(row, column), "a flag is 0 or 1, found " + cell->describe());
      }
      break;
    case CellKind::Text:
      // A text cell can fail in two ways: the reader may already have made it a number, or it
      // stays text, as 0x1F does, and looksNumeric catches it.
      if (cell->kind() != CSVCell::Kind::Text) {
        report.add(table.at(row, column),
                   "a text column, but the game reads this cell as a number (" + cell->describe() + ")");
      } else if (looksNumeric(cell->asString())) {
        report.add(table.at(row, column),
                   quoted(cell->asString()) + " stays text in the game but other tools read it as a number");
      }
      break;
  }
}

}  // namespace

// Built on the first call and shared by later ones, so the reference stays valid while the program
// runs. An entry's name is both the key for Content::table and part of the path in a finding, so
// it has to be the table's own name. Findings come out in the order of this list.
const std::vector<TableColumns>& catalogue() {
  static const std::vector<TableColumns> tables = {
      {"Achievement",
       {loc("comment_"),
        loc("description_"),
        {"reward", kInt},
        {"max", kInt},
        {"saveCountCode", kText},
        {"saveLevelCode", kText}}},
      {"AdsMessage", {loc("message_")}},
      {"CatAnimation", {{"id", kInt}, {"image", kText}, {"who", kText}, {"default", kFlag}}},
      {"Collection",
       {{"id", kInt},
        {"category", kText},
        {"categoryNum", kInt},
        loc("comment_"),
        {"id01", kInt},
        {"id02", kInt},
        {"id03", kInt},
        {"icon01", kText},
        {"icon02", kText},
        {"icon03", kText},
        {"reward", kInt}}},
      {"DailyMissions",
       {{"openCode", kText},
        loc("subject_"),
        {"where", kText},
        {"saveCode", kText},
        {"count", kInt},
        {"type", kText},
        {"reward", kInt}}},
      {"Dialogue", {{"id", kInt}, {"npc", kText}, {"where", kText}, loc("dialogue_")}},
      {"ExchangeBooth", {{"icon", kText}, {"getMoney", kInt}, {"cost", kInt}}},
      {"FreeOrder",
       {{"id", kInt},
        {"rarity", kInt},
        {"openCode", kText},
        {"kind", kText},
        {"where", kText},
        loc("title_"),
        loc("description_")}},
      {"FriendsMap", {{"exp", kInt}, {"reward", kText}}},
      {"Furniture",
       {{"id", kInt},
        {"image", kText},
        loc("name_"),
        {"kind", kText},
        {"pos", kText},
        {"default", kFlag},
        {"store", kFlag},
        {"craft", kFlag},
        {"alchemy", kFlag},
        {"cost", kInt},
        {"level", kInt},
        {"style", kText},
        {"rarity", kText},
        {"animation", kText}}},
      {"FurnitureKind", {{"kind", kText}}},
      {"HomeSpot", {{"kind", kText}, {"level", kInt}}},
      {"Inventory",
       {{"id", kInt},
        loc("name_"),
        {"image", kText},
        {"category", kText},
        {"kind", kText},
        {"rarity", kText},
        {"sellPrice", kInt},
        {"openCode", kText},
        {"owl", kFlag},
        {"pubGift", kFlag}}},
      {"Language", {{"code", kText}, {"description", kText}}},
      {"MainBtn", {{"btn", kText}, {"btnName", kText}, {"unlockCode", kText}, loc("name_")}},
      {"MaxTime", {{"name", kText}, {"maxTime", kInt}}},
      {"Mine", {{"id", kInt}, {"type", kText}, {"icon", kText}}},
      // Plus one integer column per Mine type, checked with the mines.
      {"MineReward", {{"image", kText}, loc("name_"), {"rarity", kText}}},
      {"Navigation",
       {{"id", kInt},
        loc("name_"),
        {"openCode", kText},
        {"tutorialCode", kText},
        {"saveTutorialCode", kText},
        {"sceneName", kText}}},
      {"NpcList",
       {{"npc", kText},
        loc("npcName_"),
        loc("capsuleName_"),
        {"category", kText},
        {"getOrder", kFlag},
        {"haveAnimation", kFlag},
        {"specialGiftId", kInt}}},
      {"OpenMap", {{"lv", kInt}, {"saveCode", kText}, {"where", kText}, loc("message_")}},
      {"Order",
       {{"id", kInt},
        {"id01", kInt},
        {"id02", kInt},
        {"id03", kInt},
        {"id01Count", kInt},
        {"id02Count", kInt},
        {"id03Count", kInt},
        {"where", kText},
        {"openCode", kText}}},
      {"Pet",
       {{"id", kInt},
        {"maxTime", kInt},
        {"cost", kInt},
        {"image", kText},
        loc("name_"),
        {"getItemNormal", kInt},
        {"getItemRare", kInt}}},
      {"RoomSkin",
       {{"id", kInt},
        {"image", kText},
        {"kind", kText},
        {"kindType", kInt},
        {"default", kFlag},
        {"defaultCount", kInt},
        {"workShop", kFlag},
        {"cost", kInt},
        {"level", kInt},
        loc("name_")}},
      {"SystemMessage", {{"id", kInt}, loc("message_")}},
      {"Tutorial", {loc("message_")}},
      {"UsingMagicMessage", {{"id", kText}, loc("title_")}},
  };
  return tables;
}

// Goes from the catalogue to the tables, so a column that the catalogue does not list raises
// nothing here. A column newly read by the game needs an entry above before its cells are checked.
void checkColumns(const Content& content, Report& report) {
  const std::vector<std::string> languages = content.languages();
  for (const TableColumns& entry : catalogue()) {
    const Table& table = content.table(entry.name);
    // A missing table gives one finding instead of one for each of its columns.
    if (!table.loaded) {
      report.add("CSV/" + std::string(entry.name), "the table is missing");
      continue;
    }
    // No continue here: the header of an empty table is still checked, and the row loop below
    // simply runs zero times.
    if (table.size() == 0) report.add(table.at(), "the table has no rows");
    for (const Column& column : entry.columns) {
      std::vector<std::string> names;
      // With languages en and de, the base name_ gives name_en and name_de. With no languages it
      // gives no names, so nothing is checked for that column.
      if (column.localized) {
        for (const std::string& code : languages) names.push_back(std::string(column.name) + code);
      } else {
        names.emplace_back(column.name);
      }
      for (const std::string& name : names) {
        // One finding at the header stands for the whole column. checkCell returns silently on an
        // absent cell, so this is where a missing column gets reported.
        if (!table.hasColumn(name)) {
          report.add(table.atHeader(), "no column " + quoted(name) +
                                           (column.localized ? " (every language of Language needs its column)" : ""));
          continue;
        }
        for (std::size_t r = 0; r < table.size(); ++r) checkCell(table, r, name, column.kind, report);
      }
    }
  }
}

}  // namespace contentcheck
