#pragma once

// One run of the game, as the operating system sees a process: a world, the scene loader and
// the pointer router over a set of services the front-end owns. The window, the script player
// and the text mode all start the game through here, so they open the same first scene the
// same way. Ending the run and launching again is a relaunch: every object, running sequence
// and class static is gone; only what the services hold (the saved state) carries over.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Services.h"
#include "engine/ui/PointerRouter.h"

namespace app {

// The scene the application opens first.
inline constexpr const char* kFirstScene = "SelectLanguage";

class GameRuntime {
 public:
  // `listeners` act once a frame for services (the store commits, the ads deliver callbacks).
  GameRuntime(const engine::Services& services, std::vector<engine::FrameListener*> listeners);
  GameRuntime(const GameRuntime&) = delete;
  GameRuntime& operator=(const GameRuntime&) = delete;
  ~GameRuntime();

  // Starts a fresh process at `firstScene`: class statics back to their start values, a new
  // world, the scene loaded and created.
  void launch(const std::string& firstScene = kFirstScene);
  // Ends the process: objects and sequences vanish without callbacks, as when the player swipes
  // the game away.
  void end();

  bool running() const { return world_ != nullptr; }
  engine::World& world() { return *world_; }
  engine::SceneLoader& loader() { return *loader_; }
  const engine::Services& services() const { return services_; }

 private:
  engine::Services services_;
  std::vector<engine::FrameListener*> listeners_;
  std::unique_ptr<engine::SceneLoader> loader_;
  engine::UiPointerRouter router_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace app
