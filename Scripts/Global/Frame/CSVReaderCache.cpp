// Tables read through the game's resources and kept for the rest of the run: a table never
// changes while the game runs, and some are read each time a message shows.

#include <string>
#include <unordered_map>

#include "Scripts/Global/Frame/CSVReader.h"
#include "engine/core/Registry.h"
#include "engine/services/Resources.h"
#include "engine/services/Services.h"

namespace {

// Node-based, so a table stays where it is while others are added: the references Read hands
// out hold until ClearCache.
std::unordered_map<std::string, CSVTable>& keptTables() {
  static std::unordered_map<std::string, CSVTable> tables;
  return tables;
}

// The game asks for "CSV/Order"; the designer edits CSV/Order.csv, so messages name the file.
std::string fileNameOf(const std::string& path) {
  const std::size_t name = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
  return path.find('.', name) == std::string::npos ? path + ".csv" : path;
}

// A relaunch reads every table again, as a new process would.
[[maybe_unused]] const bool keptTablesResetOnRelaunch =
    (engine::Registry::global().addProcessReset("CSVReader.keptTables", &CSVReader::ClearCache), true);

}  // namespace

const CSVTable& CSVReader::Read(const std::string& file) {
  auto& kept = keptTables();
  if (const auto found = kept.find(file); found != kept.end()) return found->second;
  // Parsed before it is kept, so a resource that fails to load is tried again next time.
  CSVTable rows = Parse(engine::resources().text(file), fileNameOf(file));
  return kept.emplace(file, std::move(rows)).first->second;
}

void CSVReader::ClearCache() { keptTables().clear(); }

int CSVReader::CountRows(std::string_view table, const std::map<std::string, std::string>& where) {
  int count = 0;
  for (const CSVRow& row : Read("CSV/" + std::string(table))) {
    bool matches = true;
    for (const auto& [column, value] : where) {
      const CSVCell* cell = row.find(column);
      matches = matches && cell && cell->asString() == value;
    }
    count += matches ? 1 : 0;
  }
  return count;
}
