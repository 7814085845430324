#include "apps/runtime/GameRuntime.h"

#include "Scripts/Global/CSVReader.h"
#include "engine/core/Registry.h"
#include "engine/services/Resources.h"

namespace app {

GameRuntime::GameRuntime(const engine::Services& services, std::vector<engine::FrameListener*> listeners)
    : services_(services), listeners_(std::move(listeners)) {
  loader_ = std::make_unique<engine::SceneLoader>(*services_.resources);
  // Lists written once in a scene take their length from a table ("a button per language").
  loader_->setRowCounter([](std::string_view table, const std::map<std::string, std::string>& where) {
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
}

GameRuntime::~GameRuntime() { end(); }

void GameRuntime::launch(const std::string& firstScene) {
  end();
  engine::Registry::global().resetStatics();
  CSVReader::ClearCache();
  engine::installServices(services_);
  world_ = std::make_unique<engine::World>(services_);
  world_->setSceneSource(loader_.get());
  world_->setPointerRouter(&router_);
  for (engine::FrameListener* l : listeners_) world_->addFrameListener(l);
  world_->loadSceneNow(firstScene);
}

void GameRuntime::end() {
  router_.reset();
  world_.reset();
}

}  // namespace app
