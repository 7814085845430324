#pragma once

// For the unit tests of the main screen's managers: the shipped tables and prefabs (money
// display, main menu, reward window, into-the-bag icon) loaded by the real scene loader into a small scene of the
// test's own, on the test services. The store outlives `relaunch()`, which ends the process's
// objects, statics and sequences and starts the scene again, as closing and reopening the game
// does.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/WitchRoom/TitleManager.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/FileResources.h"
#include "engine/services/MemoryResources.h"
#include "engine/services/RecordingAudio.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "engine/services/TestDevice.h"
#include "engine/services/VirtualClock.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/Widgets.h"

// The shipped resources, with test files laid over them.
class OverlayResources : public engine::Resources {
 public:
  OverlayResources() : shipped_(MOONPURR_RESOURCES_DIR) {}

  void add(const std::string& path, std::string contents) { extra_.add(path, std::move(contents)); }

  const std::string& text(std::string_view path) override {
    return extra_.exists(path) ? extra_.text(path) : shipped_.text(path);
  }
  bool exists(std::string_view path) const override { return extra_.exists(path) || shipped_.exists(path); }
  engine::ImageInfo image(std::string_view path) override { return shipped_.image(path); }
  std::string filePath(std::string_view path) const override { return shipped_.filePath(path); }

 private:
  engine::FileResources shipped_;
  engine::MemoryResources extra_;
};

class MainScreenTestWorld {
 public:
  // A main screen as every place has one: the frame's managers and the main screen's prefabs.
  static constexpr const char* kMainScene = R"({"objects": [
    {"name": "Canvas", "canvas": {"sortingOrder": 0}, "behaviours": [{"class": "UITouch"}]},
    {"name": "AudioManager", "behaviours": [{"class": "AudioManager"}]},
    {"name": "GameManagers", "behaviours": [{"class": "MySceneManager"}, {"class": "SystemTextManager"}]},
    {"name": "MainMenu", "include": "Prefabs/MainMenu"},
    {"name": "MyMoney", "include": "Prefabs/MyMoney"},
    {"name": "RewardWindow", "include": "Prefabs/RewardWindow"},
    {"name": "PutIntoBag", "include": "Prefabs/PutIntoBag"},
    {"name": "TownMap", "include": "Prefabs/TownMap"}]})";

  MainScreenTestWorld() : saved_(engine::services()) {
    resources.add("Scenes/Main.json", kMainScene);
    // Where the level-up window's Go button of level 2 leads, and where the mine returns to.
    resources.add("Scenes/TownHall.json", kMainScene);
    resources.add("Scenes/WitchFarm.json", kMainScene);
    audio.setTimeSource([this] { return world ? world->time() : 0.0; });
    services_.store = &store;
    services_.resources = &resources;
    services_.clock = &clock;
    services_.audio = &audio;
    services_.device = &device;
    loader_ = std::make_unique<engine::SceneLoader>(resources);
    loader_->setRowCounter(&CSVReader::CountRows);
    // A player who has chosen English and is past the title.
    store.setString(savekey::Language, "En");
    store.setInt(savekey::MyLevel, 1);
    store.setInt(savekey::MyCoin, 10000);
    store.setInt(savekey::MyCash, 100);
    store.setInt(savekey::UnlockFishing, 1);
  }
  MainScreenTestWorld(const MainScreenTestWorld&) = delete;
  MainScreenTestWorld& operator=(const MainScreenTestWorld&) = delete;
  ~MainScreenTestWorld() {
    world.reset();
    CSVReader::ClearCache();
    engine::Registry::global().resetStatics();
    engine::installServices(saved_);
  }

  // Starts the process and opens the main scene; the first frame runs the first updates.
  void launch() {
    world.reset();
    engine::Registry::global().resetStatics();
    CSVReader::ClearCache();
    TitleManager::boolTitleMode = titleMode;
    engine::installServices(services_);
    world = std::make_unique<engine::World>(services_);
    world->setSceneSource(loader_.get());
    world->loadSceneNow("Main");
    frames(1);
  }
  void relaunch() { launch(); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.advance(engine::kFrameAt60);
      world->frame(engine::kFrameAt60);
    }
  }
  void run(double seconds) { frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  engine::GameObject& object(std::string_view path) const {
    engine::GameObject* o = world->findPath(path);
    if (!o) throw std::runtime_error("no object at " + std::string(path));
    return *o;
  }
  bool shown(std::string_view path) const { return object(path).activeInHierarchy(); }
  const std::string& text(std::string_view path) const { return object(path).getComponent<engine::Text>()->text; }
  // A finger's tap: nothing happens to a hidden or disabled button.
  bool tap(std::string_view path) { return engine::tapButton(*object(path).getComponent<engine::Button>()); }

  // Whether the process starts on the title, as the first visit to the witch's room does.
  bool titleMode = false;
  engine::Store store;
  OverlayResources resources;
  engine::VirtualClock clock;
  engine::RecordingAudio audio;
  engine::TestDevice device;
  std::unique_ptr<engine::World> world;

 private:
  engine::Services saved_;
  engine::Services services_;
  std::unique_ptr<engine::SceneLoader> loader_;
};
