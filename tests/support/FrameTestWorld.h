#pragma once

// For the frame's unit tests: a world on the test services (an in-memory store and resources, a
// virtual clock, recording audio, a settable device), installed as the game's services while the
// fixture lives. Scenes are built in code by name, so a test holds just the objects it needs.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Scripts/Global/Frame/CSVReader.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/MemoryResources.h"
#include "engine/services/RecordingAudio.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "engine/services/TestDevice.h"
#include "engine/services/VirtualClock.h"

class FrameTestWorld : private engine::SceneSource {
 public:
  FrameTestWorld() : saved_(engine::services()) {
    engine::Registry::global().resetStatics();
    CSVReader::ClearCache();
    audio.setTimeSource([this] { return world ? world->time() : 0.0; });
    services_.store = &store;
    services_.resources = &resources;
    services_.clock = &clock;
    services_.audio = &audio;
    services_.device = &device;
    engine::installServices(services_);
    world = std::make_unique<engine::World>(services_);
    world->setSceneSource(this);
  }
  FrameTestWorld(const FrameTestWorld&) = delete;
  FrameTestWorld& operator=(const FrameTestWorld&) = delete;
  ~FrameTestWorld() override {
    world.reset();
    CSVReader::ClearCache();
    engine::Registry::global().resetStatics();
    engine::installServices(saved_);
  }

  // Runs frames of 1/60 s for `seconds` of game time; the clock follows.
  void run(double seconds) {
    const auto frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) {
      clock.advance(engine::kFrameAt60);
      world->frame(engine::kFrameAt60);
    }
  }

  void open(const std::string& scene) { world->loadSceneNow(scene); }

  // Scenes the world can load, by name.
  std::map<std::string, std::function<void(engine::World&)>, std::less<>> scenes;

  engine::Store store;
  engine::MemoryResources resources;
  engine::VirtualClock clock;
  engine::RecordingAudio audio;
  engine::TestDevice device;
  std::unique_ptr<engine::World> world;

 private:
  void build(engine::World& w, std::string_view sceneName) override { scenes.at(std::string(sceneName))(w); }

  engine::Services saved_;
  engine::Services services_;
};
