// How fast the data tables read. Managers read tables in the middle of a tap (a system message
// reads the whole SystemMessage table each time), so parsing must be cheap and a kept table must
// come back at once. Goals: at least 100 MB/s, at least 20 times the regular-expression reader
// (bench/RegexCSVReader.h) on the shipped tables and on a generated 1 MB table, and a kept table's
// Read under 100 ns.
//
// Each parse benchmark reports MB/s (bytes_per_second) and, measured beside it, regex_MB/s and
// x_regex (how many times faster than the baseline). They also check that both readers give the
// same rows, so a speed-up never comes from reading less.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Scripts/Global/Frame/CSVReader.h"
#include "bench/RegexCSVReader.h"
#include "engine/services/Resources.h"
#include "engine/services/Services.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The shipped tables by name, in name order.
std::vector<std::pair<std::string, std::string>> shippedTables() {
  std::vector<std::pair<std::string, std::string>> tables;
  const std::filesystem::path dir = std::filesystem::path(MOONPURR_RESOURCES_DIR) / "CSV";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    if (entry.path().extension() == ".csv") tables.emplace_back(entry.path().stem().string(), readFile(entry.path()));
  }
  std::sort(tables.begin(), tables.end());
  return tables;
}

// A few syllables of the Hangul block in UTF-8, standing in for the Korean name columns: three
// bytes a letter, none of them a byte the reader stops at.
std::string syllables(std::mt19937& random, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    const unsigned code = 0xAC00 + random() % 11172;
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

// A furniture-like table of about 1 MB: ids, image names, Korean and English names, quoted texts
// with commas and line-break markers, flags, prices and a real column.
std::string generatedTable() {
  std::mt19937 random(20240611);
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const char* kinds[] = {"Wall", "Floor", "Rug", "Window", "Bed", "Plant"};
  const char* names[] = {"Moon Lamp", "Cat Tower", "Herb Shelf", "Star Rug", "Owl Clock", "Witch Bed"};
  std::string text =
      "id,image,name_Ko,name_En,description_En,kind,pos,default,store,craft,alchemy,cost,level,style,rarity,scale,"
      "animation\r\n";
  for (int id = 200001; text.size() < (1u << 20); ++id) {
    text += std::to_string(id) + ",F_" + std::to_string(id) + "," + syllables(random, 2) + " " +
            syllables(random, 1 + pick(3)) + "," + names[pick(6)] + ",";
    text += pick(2) ? "\"A cosy piece, made by hand.<br>Cats love it, too.\"" : "Sits well by the window<c> they say.";
    text += std::string(",") + kinds[pick(6)] + ",none," + std::to_string(pick(2)) + "," + std::to_string(pick(2)) +
            "," + std::to_string(pick(2)) + "," + std::to_string(pick(2)) + "," + std::to_string(100 * (1 + pick(50))) +
            "," + std::to_string(1 + pick(30)) + ",Cozy," + (pick(4) ? "normal" : "rare") + "," +
            std::to_string(pick(3)) + "." + std::to_string(pick(10)) + ",none\r\n";
  }
  return text;
}

using RegexRows = std::vector<bench::RegexCSVReader::Row>;

RegexRows asRegexRows(const CSVTable& rows) {
  RegexRows out;
  for (const CSVRow& row : rows) {
    auto& cells = out.emplace_back();
    for (const std::string& name : row.header()) {
      const CSVCell* cell = row.find(name);
      if (!cell) continue;
      switch (cell->kind()) {
        case CSVCell::Kind::Int:
          cells[name] = cell->asInt();
          break;
        case CSVCell::Kind::Real:
          cells[name] = cell->asFloat();
          break;
        case CSVCell::Kind::Text:
          cells[name] = cell->asString();
          break;
      }
    }
  }
  return out;
}

// Seconds per call, from enough calls to fill a few hundredths of a second.
template <class F>
double secondsPerCall(F&& call) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  int calls = 0;
  std::chrono::duration<double> spent{};
  do {
    benchmark::DoNotOptimize(call());
    ++calls;
    spent = Clock::now() - start;
  } while (calls < 3 || spent.count() < 0.03);
  return spent.count() / calls;
}

void parseBenchmark(benchmark::State& state, const std::string& text) {
  if (asRegexRows(CSVReader::Parse(text)) != bench::RegexCSVReader::Parse(text)) {
    state.SkipWithError("the reader and the regex baseline read different rows");
    return;
  }
  for (auto _ : state) {
    CSVTable rows = CSVReader::Parse(text);
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  const double ours = secondsPerCall([&text] { return CSVReader::Parse(text).size(); });
  const double regex = secondsPerCall([&text] { return bench::RegexCSVReader::Parse(text).size(); });
  state.counters["regex_MB/s"] = static_cast<double>(text.size()) / regex / 1e6;
  state.counters["x_regex"] = regex / ours;
}

// Every shipped table one after the other: the mix the game really reads.
void allTablesBenchmark(benchmark::State& state, const std::vector<std::pair<std::string, std::string>>& tables) {
  std::size_t bytes = 0;
  for (const auto& [name, text] : tables) bytes += text.size();
  auto parseAll = [&tables] {
    std::size_t rows = 0;
    for (const auto& table : tables) rows += CSVReader::Parse(table.second).size();
    return rows;
  };
  for (auto _ : state) benchmark::DoNotOptimize(parseAll());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  const double ours = secondsPerCall(parseAll);
  const double regex = secondsPerCall([&tables] {
    std::size_t rows = 0;
    for (const auto& table : tables) rows += bench::RegexCSVReader::Parse(table.second).size();
    return rows;
  });
  state.counters["regex_MB/s"] = static_cast<double>(bytes) / regex / 1e6;
  state.counters["x_regex"] = regex / ours;
}

class OneTable : public engine::Resources {
 public:
  explicit OneTable(std::string text) : text_(std::move(text)) {}
  const std::string& text(std::string_view) override { return text_; }
  bool exists(std::string_view) const override { return true; }
  engine::ImageInfo image(std::string_view) override { return {}; }
  std::string filePath(std::string_view) const override { return {}; }

 private:
  std::string text_;
};

// A kept table: what a manager pays each time it shows a message.
void BM_CachedRead(benchmark::State& state) {
  static OneTable resources(generatedTable().substr(0, 4096));
  engine::Services services = engine::services();
  services.resources = &resources;
  engine::installServices(services);
  CSVReader::ClearCache();
  const std::string path = "CSV/SystemMessage";
  for (auto _ : state) benchmark::DoNotOptimize(&CSVReader::Read(path));
}
BENCHMARK(BM_CachedRead);

// A column read by name, as managers do for every cell they use.
void BM_ColumnLookup(benchmark::State& state) {
  const CSVTable rows = CSVReader::Parse(generatedTable());
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const CSVRow& row : rows) sum += row["cost"].asInt() + row["level"].asInt() + row["name_En"].asString().size();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows.size() * 3));
}
BENCHMARK(BM_ColumnLookup)->Unit(benchmark::kMicrosecond);

const bool registered = [] {
  static const std::string generated = generatedTable();
  benchmark::RegisterBenchmark("BM_Parse/Generated1MB", parseBenchmark, generated)->Unit(benchmark::kMillisecond);
  static const auto tables = shippedTables();
  if (!tables.empty()) {
    benchmark::RegisterBenchmark("BM_Parse/AllShippedTables", allTablesBenchmark, tables)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const auto& [name, text] : tables) {
    benchmark::RegisterBenchmark(("BM_Parse/" + name).c_str(), parseBenchmark, text)->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
