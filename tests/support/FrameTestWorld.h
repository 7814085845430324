#pragma once

// For the frame's unit tests: the game's process on test services (an in-memory store and
// resources, a virtual clock, a seeded random source, recorded sound, a settable device, scripted
// ads), launched as every run is. Scenes are built in code by name, so a test holds just the
// objects it needs; the process starts on an empty scene until the test opens one.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "apps/runtime/GameRuntime.h"
#include "engine/core/World.h"
#include "engine/services/MemoryResources.h"
#include "engine/services/RecordingAudio.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/Store.h"
#include "engine/services/TestDevice.h"
#include "engine/services/VirtualClock.h"

class FrameTestWorld : private engine::SceneSource {
 public:
  explicit FrameTestWorld(std::uint64_t seed = 1) : runtime_(services(seed), this) { relaunch(); }
  FrameTestWorld(const FrameTestWorld&) = delete;
  FrameTestWorld& operator=(const FrameTestWorld&) = delete;
  ~FrameTestWorld() override = default;

  // Runs frames of 1/60 s for `seconds` of game time; the clock follows.
  void run(double seconds) {
    const auto frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) {
      clock.advance(engine::kFrameAt60);
      world->frame(engine::kFrameAt60);
    }
  }

  void open(const std::string& scene) { world->loadSceneNow(scene); }

  // The game closed and started again: statics and kept tables fresh, the store and the clock
  // as they were, no scene until the test opens one.
  void relaunch() {
    runtime_.launch(std::string(kNoScene));
    world = &runtime_.world();
  }

  // Scenes the world can load, by name.
  std::map<std::string, std::function<void(engine::World&)>, std::less<>> scenes;

 private:
  static constexpr std::string_view kNoScene = "";

  std::unique_ptr<app::GameServices> services(std::uint64_t seed) {
    auto owned = std::make_unique<engine::MemoryResources>();
    resources_ = owned.get();
    auto s = app::GameServices::forTest(std::move(owned));
    s->setRandom(std::make_unique<engine::SeededRandom>(seed));
    return s;
  }
  void build(engine::World& w, std::string_view sceneName) override {
    if (sceneName != kNoScene) scenes.at(std::string(sceneName))(w);
  }

  engine::MemoryResources* resources_ = nullptr;
  app::GameRuntime runtime_;

 public:
  engine::Store& store = runtime_.services().store();
  engine::MemoryResources& resources = *resources_;
  engine::VirtualClock& clock = runtime_.services().virtualClock();
  engine::SeededRandom& random = runtime_.services().seededRandom();
  engine::RecordingAudio& audio = runtime_.services().recordingAudio();
  engine::TestDevice& device = runtime_.services().testDevice();
  engine::World* world = nullptr;
};
