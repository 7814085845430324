#pragma once

// The services of a real play session, as the window and the text mode give them: the saved
// game in the player's data folder, the shipped content, the device's clock, a freshly seeded
// random source, the stand-in ads and the build settings. Sound is the front-end's own (the
// window plays it, the terminal keeps quiet).

#include <memory>
#include <string>

#include "engine/services/ArtManifest.h"
#include "engine/services/Audio.h"
#include "engine/services/FileResources.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/Services.h"
#include "engine/services/Settings.h"
#include "engine/services/StandInAds.h"
#include "engine/services/Store.h"
#include "engine/services/SystemClock.h"
#include "engine/services/SystemDevice.h"

namespace app {

struct PlayerOptions {
  std::string resourcesDir;
  // Empty: the player's data folder.
  std::string saveDir;
  // Empty: the locale's.
  std::string language;
  bool developer = false;
};

// The saved game in `saveDir` (empty: the player's data folder). When it cannot be opened at all,
// the game is played from memory and says so on standard error rather than refusing to start.
std::unique_ptr<engine::Store> openSavedGame(const std::string& saveDir);

class PlayerServices {
 public:
  // Opens the save; when it cannot be opened at all, the game is played from memory and says so
  // on standard error rather than refusing to start.
  PlayerServices(const PlayerOptions& options, engine::Audio& audio);

  engine::Services services();
  std::vector<engine::FrameListener*> frameListeners() { return {&ads_, store_.get()}; }
  engine::Store& store() { return *store_; }
  engine::SystemDevice& device() { return *device_; }
  // What stands in for art that does not ship (the window paints from it too).
  const engine::ArtManifest& manifest() const { return manifest_; }

 private:
  engine::FileResources resources_;
  engine::ArtManifest manifest_;
  engine::Settings settings_;
  std::unique_ptr<engine::Store> store_;
  engine::SystemClock clock_;
  engine::SeededRandom random_;
  engine::Audio& audio_;
  std::unique_ptr<engine::SystemDevice> device_;
  engine::StandInAds ads_;
};

}  // namespace app
