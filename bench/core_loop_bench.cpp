// The cost of one frame of the core loop's two places, loaded from the shipped scenes on the test
// services: the town hall with its order board open (the board's countdown recomputed every fixed
// step, both list orders and the free order on show) and the witch farm with its field growing
// (its countdown parsed again every fixed step). Goal: under 50 us of game logic a frame.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/TownHall/OrderManager.h"
#include "Scripts/WitchFarm/CropsManager.h"
#include "Scripts/WitchRoom/TitleManager.h"
#include "apps/runtime/GameRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/Store.h"
#include "engine/services/VirtualClock.h"

namespace {

// A player past the title, on an English device, with the town hall and both fields open.
class Place {
 public:
  explicit Place(const char* scene)
      : runtime_(app::GameServices::make({.resourcesDir = MOONPURR_RESOURCES_DIR}, app::ServiceKind::Scripted)),
        store(runtime_.services().store()),
        clock(runtime_.services().virtualClock()) {
    // The art is not in the build yet: its placeholders' notices are not what is measured.
    previousSink_ = engine::setLogSink([](engine::LogLevel, std::string_view) {});
    runtime_.services().setRandom(std::make_unique<engine::SeededRandom>(9));
    runtime_.launch(scene, [this] {
      TitleManager::boolTitleMode = false;
      store.setString("saveLanguage", "En");
      store.setString("saveExitGameDate", "2024-01-01");
      store.setInt("saveUnlockFishing", 1);
      store.setInt("saveMyLevel", 3);
      store.setInt("saveNpcDialogueElder", 1);
      store.setInt("saveOrder", 1);
      store.setInt("saveUnlockCrops02", 1);
      store.setInt("saveCrops01", 1);
      store.setInt("saveCrops02", 1);
      for (const CSVRow& row : CSVReader::Read("CSV/MaxTime")) {
        store.setInt("save" + row["name"].asString() + "MaxTime", row["maxTime"].asInt());
      }
      store.setString("saveCrops01ResetTime", clock.stamp());
      store.setString("saveCrops02ResetTime", clock.stamp());
    });
    world = &runtime_.world();
    Frame();
  }
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;
  ~Place() {
    runtime_.end();
    engine::setLogSink(previousSink_);
  }

  // The wall clock stands still: millions of measured frames would otherwise run hours of
  // device time, ripen the field and renew the board, and measure something else.
  void Frame() { world->frame(engine::kFrameAt60); }

 private:
  app::GameRuntime runtime_;

 public:
  engine::Store& store;
  engine::VirtualClock& clock;
  engine::World* world = nullptr;

 private:
  engine::LogSink previousSink_;
};

void BM_FrameOfTownHallWithTheBoardOpen(benchmark::State& state) {
  Place hall("TownHall");
  hall.Frame();
  OrderManager* board = OrderManager::instance.get();
  if (!board) {
    state.SkipWithError("the town hall has no order board");
    return;
  }
  board->BtnOpenOrderBoard();
  for (auto _ : state) hall.Frame();
  if (!board->timerActive || board->textTimer->text.empty()) state.SkipWithError("the board's countdown did not run");
  state.counters["behaviours"] = static_cast<double>(hall.world->behaviours().size());
}
BENCHMARK(BM_FrameOfTownHallWithTheBoardOpen)->Unit(benchmark::kMicrosecond);

void BM_FrameOfWitchFarmWithTheFieldGrowing(benchmark::State& state) {
  Place farm("WitchFarm");
  farm.Frame();
  CropsManager* field = CropsManager::instance.get();
  if (!field || !field->timerActive) {
    state.SkipWithError("the witch farm's field is not growing");
    return;
  }
  for (auto _ : state) farm.Frame();
  if (!field->timerActive || field->textTimer->text != "1H 59M")
    state.SkipWithError("the field's countdown did not run");
  state.counters["behaviours"] = static_cast<double>(farm.world->behaviours().size());
}
BENCHMARK(BM_FrameOfWitchFarmWithTheFieldGrowing)->Unit(benchmark::kMicrosecond);

}  // namespace
