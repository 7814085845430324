#pragma once

// For the unit tests of the main screen's managers: the shipped tables and prefabs (money
// display, main menu, reward window, crafting window, into-the-bag icon) loaded by the real
// scene loader into a small scene of the test's own, on the test services. The store outlives
// `relaunch()`, which ends the process's objects, statics and sequences and starts the scene
// again, as closing and reopening the game does.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/WitchRoom/TitleManager.h"
#include "apps/runtime/GameRuntime.h"
#include "engine/core/World.h"
#include "engine/services/FileResources.h"
#include "engine/services/MemoryResources.h"
#include "engine/services/RecordingAudio.h"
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
    {"name": "AudioManager", "behaviours": [{"class": "AudioManager", "fields": {
       "catSound": "cat", "successSound": "success", "getSound": "get", "coinSound": "coin",
       "digSound": "dig", "cowSound": "cow", "chickenSound": "chicken", "sheepSound": "sheep"}}]},
    {"name": "GameManagers", "behaviours": [{"class": "MySceneManager"}, {"class": "SystemTextManager"}]},
    {"name": "MainMenu", "include": "Prefabs/MainMenu"},
    {"name": "MyMoney", "include": "Prefabs/MyMoney"},
    {"name": "RewardWindow", "include": "Prefabs/RewardWindow"},
    {"name": "Craft", "include": "Prefabs/Craft"},
    {"name": "CatAnimationPopUp", "include": "Prefabs/CatAnimationPopUp"},
    {"name": "PutIntoBag", "include": "Prefabs/PutIntoBag"},
    {"name": "TownMap", "include": "Prefabs/TownMap"}]})";

  MainScreenTestWorld() : runtime_(services()) {
    resources.add("Scenes/Main.json", kMainScene);
    // Where the level-up window's Go button of level 2 leads, and where the mine returns to.
    resources.add("Scenes/TownHall.json", kMainScene);
    resources.add("Scenes/WitchFarm.json", kMainScene);
    // A player who has chosen English and is past the title.
    store.setString(savekey::Language, "En");
    store.setInt(savekey::MyLevel, 1);
    store.setInt(savekey::MyCoin, 10000);
    store.setInt(savekey::MyCash, 100);
    store.setInt(savekey::UnlockFishing, 1);
  }
  MainScreenTestWorld(const MainScreenTestWorld&) = delete;
  MainScreenTestWorld& operator=(const MainScreenTestWorld&) = delete;

  // Starts the process and opens the main scene; the first frame runs the first updates.
  void launch() {
    runtime_.launch("Main", [this] { TitleManager::boolTitleMode = titleMode; });
    world = &runtime_.world();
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

 private:
  std::unique_ptr<app::GameServices> services() {
    auto owned = std::make_unique<OverlayResources>();
    resources_ = owned.get();
    return app::GameServices::forTest(std::move(owned));
  }

  OverlayResources* resources_ = nullptr;
  app::GameRuntime runtime_;

 public:
  engine::Store& store = runtime_.services().store();
  OverlayResources& resources = *resources_;
  engine::VirtualClock& clock = runtime_.services().virtualClock();
  engine::RecordingAudio& audio = runtime_.services().recordingAudio();
  engine::TestDevice& device = runtime_.services().testDevice();
  engine::World* world = nullptr;
};
