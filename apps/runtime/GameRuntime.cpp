#include "apps/runtime/GameRuntime.h"

#include <stdexcept>

#include "Scripts/Global/Frame/CSVReader.h"
#include "engine/core/Registry.h"
#include "engine/services/RecordingAudio.h"

namespace app {

GameRuntime::GameRuntime(std::unique_ptr<GameServices> services, engine::SceneSource* scenes)
    : services_(std::move(services)), saveKeeper_(services_->store()), scenes_(scenes) {
  if (!scenes_) {
    loader_ = std::make_unique<engine::SceneLoader>(services_->resources());
    // Lists written once in a scene take their length from a table ("a button per language").
    loader_->setRowCounter(&CSVReader::CountRows);
    scenes_ = loader_.get();
  }
  // What was played is stamped with the game time of the frame that played it.
  if (auto* recorded = dynamic_cast<engine::RecordingAudio*>(&services_->audio())) {
    recorded->setTimeSource([this] { return running() ? world_->time() : 0.0; });
  }
}

GameRuntime::~GameRuntime() {
  end();
  // Statics of this run must not point into a world or services that are gone for the next.
  engine::Registry::global().resetStatics();
}

void GameRuntime::launch(const std::string& firstScene, const std::function<void()>& beforeFirstScene) {
  end();
  engine::Registry::global().resetStatics();
  installed_ = std::make_unique<engine::ScopedServices>(services_->view());
  world_ = std::make_unique<engine::World>();
  world_->setSceneSource(scenes_);
  world_->setPointerRouter(&router_);
  for (engine::FrameListener* l : services_->frameListeners()) world_->addFrameListener(l);
  world_->addFrameListener(&spriteFrames_);
  // After the store's commit, so that a start trusted as well begun is what the file holds.
  world_->addFrameListener(&saveKeeper_);
  // A save sealed by a wipe belongs to the run that quit on it; a new run writes again.
  services_->store().unseal();
  saveKeeper_.beginRun();
  if (beforeFirstScene) beforeFirstScene();
  world_->loadSceneNow(firstScene);
}

void GameRuntime::launchRecovering(const std::string& firstScene, const std::function<void()>& beforeFirstScene) {
  for (;;) {
    try {
      launch(firstScene, beforeFirstScene);
      return;
    } catch (const std::exception&) {
      end();
      if (!rollBackAfterFailedStart()) throw;
    }
  }
}

void GameRuntime::end() {
  router_.reset();
  world_.reset();
  installed_.reset();
}

engine::World& GameRuntime::world() {
  if (!world_) throw std::logic_error("the game is not running (launch it first)");
  return *world_;
}

}  // namespace app
