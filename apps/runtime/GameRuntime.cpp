#include "apps/runtime/GameRuntime.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "engine/core/Registry.h"
#include "engine/services/Resources.h"

namespace app {

GameRuntime::GameRuntime(const engine::Services& services, std::vector<engine::FrameListener*> listeners)
    : services_(services), listeners_(std::move(listeners)) {
  loader_ = std::make_unique<engine::SceneLoader>(*services_.resources);
  // Lists written once in a scene take their length from a table ("a button per language").
  loader_->setRowCounter(&CSVReader::CountRows);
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
