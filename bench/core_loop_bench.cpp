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
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/FileResources.h"
#include "engine/services/RecordingAudio.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "engine/services/TestDevice.h"
#include "engine/services/VirtualClock.h"

namespace {

// A player past the title, on an English device, with the town hall and both fields open.
class Place {
 public:
  explicit Place(const char* scene) : resources_(MOONPURR_RESOURCES_DIR), loader_(resources_) {
    // The art is not in the build yet: its placeholders' notices are not what is measured.
    previousSink_ = engine::setLogSink([](engine::LogLevel, std::string_view) {});
    engine::Registry::global().resetStatics();
    CSVReader::ClearCache();
    TitleManager::boolTitleMode = false;
    services_.store = &store;
    services_.resources = &resources_;
    services_.clock = &clock;
    services_.audio = &audio_;
    services_.device = &device_;
    services_.random = &random_;
    engine::installServices(services_);
    loader_.setRowCounter([](std::string_view table, const std::map<std::string, std::string>& where) {
      int count = 0;
      for (const CSVRow& row : CSVReader::Read("CSV/" + std::string(table))) {
        bool matches = true;
        for (const auto& [column, value] : where) {
          const CSVCell* cell = row.find(column);
          matches = matches && cell && cell->asString() == value;
        }
        count += matches ? 1 : 0;
      }
      return count;
    });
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
    world = std::make_unique<engine::World>(services_);
    world->setSceneSource(&loader_);
    world->loadSceneNow(scene);
    Frame();
  }
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;
  ~Place() {
    world.reset();
    CSVReader::ClearCache();
    engine::Registry::global().resetStatics();
    engine::setLogSink(previousSink_);
  }

  // The wall clock stands still: millions of measured frames would otherwise run hours of
  // device time, ripen the field and renew the board, and measure something else.
  void Frame() { world->frame(engine::kFrameAt60); }

  engine::Store store;
  engine::VirtualClock clock;
  std::unique_ptr<engine::World> world;

 private:
  engine::FileResources resources_;
  engine::SceneLoader loader_;
  engine::RecordingAudio audio_;
  engine::TestDevice device_;
  engine::SeededRandom random_{9};
  engine::Services services_;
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
