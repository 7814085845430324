#pragma once

// Every service of one game process, owned in one place, and the one mapping from the program's
// options to them. The window, the text mode, the script player, the screenshot and the test
// worlds all get their services here, so an option means the same thing in every mode: a save
// folder is the save, a language is the device's language, --dev opens the developer panel.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/ArtManifest.h"
#include "engine/services/Audio.h"
#include "engine/services/Clock.h"
#include "engine/services/Device.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "engine/services/RewardedAds.h"
#include "engine/services/Services.h"
#include "engine/services/Settings.h"
#include "engine/services/Store.h"

namespace engine {
class RecordingAudio;
class ScriptedAds;
class SeededRandom;
class TestDevice;
class VirtualClock;
}  // namespace engine

namespace app {

struct GameOptions {
  std::string resourcesDir;
  // The folder of the saved game. Empty: the player's data folder for a player's game, memory
  // for a scripted or quiet one.
  std::string saveDir;
  // The device's language (ko, en). Empty: the locale's for a player's game, English otherwise.
  std::string language;
  bool developer = false;
};

enum class ServiceKind {
  // The window and the text mode: the save on disk, the device's clock, a fresh seed, the ad
  // stand-in.
  Player,
  // A picture of what a start shows: the device's clock, a fixed seed, no sound, the ad
  // stand-in; a save in memory unless a folder is named.
  Quiet,
  // Play scripts and tests: a virtual clock, a fixed seed whose draws a script can force,
  // recorded sound, a settable device, scripted ads; a save in memory unless a folder is named.
  Scripted,
};

// The saved game in `saveDir` (empty: the player's data folder). When it cannot be opened at all,
// the game is played from memory and says so on standard error rather than refusing to start.
std::unique_ptr<engine::Store> openSavedGame(const std::string& saveDir);

class GameServices {
 public:
  // `audio` is the window's sound; without it the game is silent and what it plays is recorded.
  static std::unique_ptr<GameServices> make(const GameOptions& options, ServiceKind kind,
                                            engine::Audio* audio = nullptr);
  // Scripted services over content a test writes itself (tables and scenes in memory): default
  // settings, no art manifest, a save in memory.
  static std::unique_ptr<GameServices> forTest(std::unique_ptr<engine::Resources> resources);

  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;
  ~GameServices();

  ServiceKind kind() const { return kind_; }
  // What the game is given at each launch.
  engine::Services view() const;
  // Services that act once a frame (the ads deliver their callbacks, the store commits).
  std::vector<engine::FrameListener*> frameListeners() const;

  engine::Store& store() { return *store_; }
  engine::Resources& resources() { return *resources_; }
  engine::Device& device() { return *device_; }
  engine::Audio& audio() { return *audio_; }
  // What stands in for art that does not ship (the window paints from it too); empty for a
  // test's own content.
  const engine::ArtManifest& manifest() const { return manifest_; }

  void setLanguage(const std::string& language);
  // What --dev gives: the developer panel reachable from the next scene created on.
  void setDeveloper(bool on);
  void setScreenSize(engine::ScreenSize size);
  // A test's own random source in place of the fixed seed.
  void setRandom(std::unique_ptr<engine::Random> random) { random_ = std::move(random); }

  // The test doubles of a scripted set; each throws std::logic_error for another kind.
  engine::VirtualClock& virtualClock();
  engine::TestDevice& testDevice();
  engine::ScriptedAds& scriptedAds();
  engine::RecordingAudio& recordingAudio();
  engine::SeededRandom& seededRandom();

 private:
  explicit GameServices(ServiceKind kind) : kind_(kind) {}

  ServiceKind kind_;
  std::unique_ptr<engine::Resources> resources_;
  engine::ArtManifest manifest_;
  engine::Settings settings_;
  std::unique_ptr<engine::Store> store_;
  std::unique_ptr<engine::Clock> clock_;
  std::unique_ptr<engine::Random> random_;
  std::unique_ptr<engine::Audio> ownedAudio_;
  engine::Audio* audio_ = nullptr;
  std::unique_ptr<engine::Device> device_;
  std::unique_ptr<engine::RewardedAds> ads_;
  engine::FrameListener* adsListener_ = nullptr;
};

}  // namespace app
