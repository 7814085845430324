#pragma once

// One run of the game, as the operating system sees a process: the game's services, a world,
// the scenes and the pointer router. Every front-end and every test world starts the game here,
// so they open the first scene the same way. Ending the run and launching again is a relaunch:
// every object, running sequence, class static and kept table is gone; only what the services
// hold (the saved state, the clock) carries over.

#include <functional>
#include <memory>
#include <string>

#include "apps/runtime/GameServices.h"
#include "apps/runtime/SaveKeeper.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Services.h"
#include "engine/ui/PointerRouter.h"
#include "engine/world2d/SpriteFramePlayer.h"

namespace app {

// The scene the application opens first.
inline constexpr const char* kFirstScene = "SelectLanguage";

class GameRuntime {
 public:
  // Scenes come from the scene files of the services' resources, unless a test brings `scenes`
  // of its own (built in code), which must outlive the runtime.
  explicit GameRuntime(std::unique_ptr<GameServices> services, engine::SceneSource* scenes = nullptr);
  GameRuntime(const GameRuntime&) = delete;
  GameRuntime& operator=(const GameRuntime&) = delete;
  ~GameRuntime();

  // Starts a fresh process at `firstScene`: class statics and kept tables back to their start,
  // the services installed, a new world, the scene loaded and created. `beforeFirstScene` runs
  // just before the load, with the statics fresh and the services in place (a test starting
  // past the title sets the title flag there).
  void launch(const std::string& firstScene = kFirstScene, const std::function<void()>& beforeFirstScene = {});
  // The player's start: a start that fails before it has stood in its first played scene rolls
  // the save back to its newest older backup and launches again, as often as there are backups;
  // the last fault is rethrown when none is left.
  void launchRecovering(const std::string& firstScene = kFirstScene,
                        const std::function<void()>& beforeFirstScene = {});
  // After a fault in the first frames of a run: true when the save was rolled back and the game
  // should be launched again.
  bool rollBackAfterFailedStart() { return saveKeeper_.rollBackAfterFailedStart(); }
  // Ends the process: objects and sequences vanish without callbacks, as when the player swipes
  // the game away.
  void end();

  bool running() const { return world_ != nullptr; }
  engine::World& world();
  GameServices& services() { return *services_; }
  // The file scenes' loader; empty when a test brings its own scenes.
  engine::SceneLoader* loader() { return loader_.get(); }

 private:
  std::unique_ptr<GameServices> services_;
  SaveKeeper saveKeeper_;
  // Steps the sprites that play a row of pictures (the room's cats).
  engine::SpriteFramePlayer spriteFrames_;
  std::unique_ptr<engine::SceneLoader> loader_;
  engine::SceneSource* scenes_ = nullptr;
  engine::UiPointerRouter router_;
  std::unique_ptr<engine::ScopedServices> installed_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace app
