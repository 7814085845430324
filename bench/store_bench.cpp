// What saving costs the game: a frame's commit with 1 to 1,000 changed keys against committing
// each write on its own, and opening a save of 10,000 keys (check, backup and load) at start.
// Goals: a 100-write frame at least 30 times cheaper than 100 separate commits, a one-write
// frame's commit under 1 ms, and opening 10,000 keys under 50 ms.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sqlite/SqliteStoreBackend.h"
#include "engine/services/Store.h"

namespace {

namespace fs = std::filesystem;

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "moonpurr-store-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the benchmark");
    path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<std::string> inventoryKeys(int count) {
  std::vector<std::string> keys;
  keys.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) keys.push_back("saveMyInventoryCount" + std::to_string(100101 + i));
  return keys;
}

void setWriteCounters(benchmark::State& state, int writesPerFrame, int commitsPerFrame) {
  state.counters["per_write"] =
      benchmark::Counter(writesPerFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["commits"] = commitsPerFrame;
}

// A frame of play that changes `writes` keys, committed once at its end.
void BM_FrameCommit(benchmark::State& state) {
  const int writes = static_cast<int>(state.range(0));
  BenchFolder folder;
  engine::Store store(engine::SqliteStoreBackend::open(folder.path()));
  const auto keys = inventoryKeys(writes);
  std::int32_t value = 0;
  for (auto _ : state) {
    ++value;
    for (const std::string& key : keys) store.setInt(key, value);
    store.commitFrame();
  }
  setWriteCounters(state, writes, 1);
}
BENCHMARK(BM_FrameCommit)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same writes with a commit after each, as a store that writes through at once would do.
void BM_CommitEachWrite(benchmark::State& state) {
  const int writes = static_cast<int>(state.range(0));
  BenchFolder folder;
  engine::Store store(engine::SqliteStoreBackend::open(folder.path()));
  const auto keys = inventoryKeys(writes);
  std::int32_t value = 0;
  for (auto _ : state) {
    ++value;
    for (const std::string& key : keys) {
      store.setInt(key, value);
      store.commitFrame();
    }
  }
  setWriteCounters(state, writes, writes);
}
BENCHMARK(BM_CommitEachWrite)->Arg(10)->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Writes alone, between commits: what a manager pays for each setInt.
void BM_WriteInMemory(benchmark::State& state) {
  engine::Store store;
  const auto keys = inventoryKeys(1000);
  std::int32_t value = 0;
  for (auto _ : state) {
    ++value;
    for (const std::string& key : keys) store.setInt(key, value);
  }
  setWriteCounters(state, 1000, 0);
}
BENCHMARK(BM_WriteInMemory)->Unit(benchmark::kMicrosecond);

// Start-up with a grown save: open, integrity check, backup copy and loading every key.
void BM_OpenSave(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  BenchFolder folder;
  {
    engine::Store store(engine::SqliteStoreBackend::open(folder.path()));
    for (int i = 0; i < keys; ++i) {
      const std::string id = std::to_string(i);
      switch (i % 3) {
        case 0:
          store.setInt("saveMyInventoryCount" + id, i);
          break;
        case 1:
          store.setFloat("saveFurniturePositionX" + id, static_cast<float>(i) * 0.5f);
          break;
        default:
          store.setString("saveForest" + id + "ResetTime", "2024-05-01 10:00:00");
          break;
      }
    }
  }
  for (auto _ : state) {
    engine::Store store(engine::SqliteStoreBackend::open(folder.path()));
    benchmark::DoNotOptimize(store.getInt("saveMyInventoryCount0"));
  }
  state.counters["keys"] = keys;
}
BENCHMARK(BM_OpenSave)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
