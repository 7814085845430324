/*
 * Assembles the services of a player's session as members of one object and hands them to the
 * engine as pointers. The constructor reads the manifest and settings through the resources, opens
 * the save or falls back to one in memory, and creates the device last. Since services gives out
 * addresses of members, the object must stay in place while the game uses them.
 */
#include "apps/runtime/PlayerServices.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/platform/sqlite/SaveFolder.h"
#include "engine/platform/sqlite/SqliteStoreBackend.h"

namespace app {

std::unique_ptr<engine::Store> openSavedGame(const std::string& saveDir) {
  try {
    auto folder = engine::saveFolderFromEnvironment(saveDir);
    if (!folder) {
      engine::logError("no place to keep the saved game (HOME is not set): playing without saving");
      return std::make_unique<engine::Store>();
    }
    engine::createSaveFolder(*folder);
    return std::make_unique<engine::Store>(engine::SqliteStoreBackend::open(*folder));
  } catch (const std::exception& e) {
    engine::logError(std::string("the saved game cannot be opened (") + e.what() + "): playing without saving");
    return std::make_unique<engine::Store>();
  }
}

namespace {

std::uint64_t freshSeed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

// Members are built in the order the class declares them, so resources_ has to stay declared
// before manifest_ and settings_, which read through it.
PlayerServices::PlayerServices(const PlayerOptions& options, engine::Audio& audio)
    : resources_(options.resourcesDir),
      manifest_(engine::ArtManifest::load(resources_)),
      settings_(engine::loadSettings(resources_)),
      store_(openSavedGame(options.saveDir)),
      random_(freshSeed()),
      audio_(audio) {
  resources_.setImageSizeSource(&manifest_);
  if (options.developer) settings_.developerPanel = true;
  // Created after the developer flag is applied, so the settings it receives already include it.
  device_ = std::make_unique<engine::SystemDevice>(settings_);
  if (!options.language.empty()) device_->setLanguage(options.language);
}

engine::Services PlayerServices::services() {
  engine::Services s;
  s.store = store_.get();
  s.resources = &resources_;
  s.clock = &clock_;
  s.random = &random_;
  s.audio = &audio_;
  s.device = device_.get();
  s.ads = &ads_;
  s.settings = &settings_;
  return s;
}

}  // namespace app
