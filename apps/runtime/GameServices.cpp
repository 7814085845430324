/*
 * Builds the services a game process runs on and hands them out as plain pointers. The make
 * function reads the art manifest and the settings first, since the device's allowed links come
 * from the settings, then picks the save, clock, device, ads, random source and sound by
 * ServiceKind. The forTest function reads no files and takes its resources from the caller. The
 * object owns what view and frameListeners point to, except a sound passed in, so it has to
 * outlive the game that uses them.
 */
#include "apps/runtime/GameServices.h"

#include <chrono>
#include <stdexcept>

#include "Scripts/Global/Frame/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/sqlite/SaveFolder.h"
#include "engine/platform/sqlite/SqliteStoreBackend.h"
#include "engine/services/FileResources.h"
#include "engine/services/RecordingAudio.h"
#include "engine/services/ScriptedAds.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/StandInAds.h"
#include "engine/services/SystemClock.h"
#include "engine/services/SystemDevice.h"
#include "engine/services/TestDevice.h"
#include "engine/services/VirtualClock.h"

namespace app {

std::unique_ptr<engine::Store> openSavedGame(const std::string& saveDir) {
  try {
    auto folder = engine::saveFolderFromEnvironment(gamesetting::ProgramName, saveDir);
    if (!folder) {
      engine::logError("no place to keep the saved game (HOME is not set): playing without saving");
      return std::make_unique<engine::Store>(engine::StoreTrouble::NoSaveFolder);
    }
    // The folder has to exist before the store is opened in it. A std::exception from either step
    // lands in the catch below, so the caller still gets a Store rather than null.
    engine::createSaveFolder(*folder);
    return std::make_unique<engine::Store>(engine::SqliteStoreBackend::open(*folder));
  } catch (const std::exception& e) {
    engine::logError(std::string("the saved game cannot be opened (") + e.what() + "): playing without saving");
    // The store keeps the reason, so that the game can tell the player why nothing is saved.
    const auto* refused = dynamic_cast<const engine::StoreOpenError*>(&e);
    // A pointer dynamic_cast gives null on a mismatch, so the cause is chosen by type:
    // StoreOpenError brings its own trouble, a filesystem_error becomes FolderNotWritable, and the
    // rest becomes CannotWrite.
    const bool folderRefused = dynamic_cast<const std::filesystem::filesystem_error*>(&e) != nullptr;
    return std::make_unique<engine::Store>(refused         ? refused->trouble()
                                           : folderRefused ? engine::StoreTrouble::FolderNotWritable
                                                           : engine::StoreTrouble::CannotWrite);
  }
}

namespace {

// Mixes two clocks so that starts differ even if one repeats a reading: the steady clock may begin
// again with the machine, and the system clock can be set back.
std::uint64_t freshSeed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Scripts and quiet pictures repeat exactly: the same seed every run.
constexpr std::uint64_t kFixedSeed = 1;

// The first screen a script or a test sees, before it sets one: the game's own canvas.
constexpr engine::ScreenSize kCanvas{1280, 720};

// A null part fails the cast as well, so the accessors below throw both for a part of another type
// and for one that was not created.
template <class T, class Base>
T& partAs(const std::unique_ptr<Base>& part, const char* what) {
  auto* typed = dynamic_cast<T*>(part.get());
  if (!typed) throw std::logic_error(std::string("this game's services have no ") + what);
  return *typed;
}

}  // namespace

std::unique_ptr<GameServices> GameServices::make(const GameOptions& options, ServiceKind kind, engine::Audio* audio) {
  std::unique_ptr<GameServices> s(new GameServices(kind));
  auto files = std::make_unique<engine::FileResources>(options.resourcesDir);
  // Loaded into the member because its address is passed on below; s is on the heap and cannot be
  // copied, so the address stays valid after the return.
  s->manifest_ = engine::ArtManifest::load(*files);
  // Sprites without shipped art get the manifest's sizes, so touches land where they are drawn.
  files->setImageSizeSource(&s->manifest_);
  s->settings_ = engine::loadSettings(*files, gamesetting::Keys);
  s->resources_ = std::move(files);
  // Only switches the flag on; without the option, the loaded value stands.
  if (options.developer) s->settings_.setFlag(gamesetting::DeveloperPanel, true);

  const bool onDisk = kind == ServiceKind::Player || !options.saveDir.empty();
  s->store_ = onDisk ? openSavedGame(options.saveDir) : std::make_unique<engine::Store>();

  if (kind == ServiceKind::Scripted) {
    s->clock_ = std::make_unique<engine::VirtualClock>();
    auto device = std::make_unique<engine::TestDevice>();
    device->setScreenSize(kCanvas);
    device->setAllowedLinks(gamesetting::openableLinks(s->settings_));
    s->device_ = std::move(device);
    auto ads = std::make_unique<engine::ScriptedAds>();
    // Taken before the move empties ads: ads_ keeps the RewardedAds side, while frameListeners
    // needs the FrameListener one.
    s->adsListener_ = ads.get();
    s->ads_ = std::move(ads);
  } else {
    s->clock_ = std::make_unique<engine::SystemClock>();
    s->device_ = std::make_unique<engine::SystemDevice>(gamesetting::openableLinks(s->settings_));
    auto ads = std::make_unique<engine::StandInAds>();
    s->adsListener_ = ads.get();
    s->ads_ = std::move(ads);
  }
  s->random_ = std::make_unique<engine::SeededRandom>(kind == ServiceKind::Player ? freshSeed() : kFixedSeed);
  // A sound passed for a Quiet or Scripted set is ignored. When a player's sound is used,
  // ownedAudio_ stays empty and recordingAudio throws.
  if (audio && kind == ServiceKind::Player) {
    s->audio_ = audio;
  } else {
    s->ownedAudio_ = std::make_unique<engine::RecordingAudio>();
    s->audio_ = s->ownedAudio_.get();
  }
  if (!options.language.empty()) s->setLanguage(options.language);
  return s;
}

std::unique_ptr<GameServices> GameServices::forTest(std::unique_ptr<engine::Resources> resources) {
  std::unique_ptr<GameServices> s(new GameServices(ServiceKind::Scripted));
  s->resources_ = std::move(resources);
  s->settings_ = engine::Settings(gamesetting::Keys);
  s->store_ = std::make_unique<engine::Store>();
  s->clock_ = std::make_unique<engine::VirtualClock>();
  s->random_ = std::make_unique<engine::SeededRandom>(kFixedSeed);
  s->ownedAudio_ = std::make_unique<engine::RecordingAudio>();
  s->audio_ = s->ownedAudio_.get();
  auto device = std::make_unique<engine::TestDevice>();
  s->device_ = std::move(device);
  auto ads = std::make_unique<engine::ScriptedAds>();
  s->adsListener_ = ads.get();
  s->ads_ = std::move(ads);
  return s;
}

GameServices::~GameServices() = default;

// The pointers are those held at the time of the call. Since setRandom destroys the earlier random
// source, a view made before it must be taken again.
engine::Services GameServices::view() const {
  engine::Services v;
  v.store = store_.get();
  v.resources = resources_.get();
  v.clock = clock_.get();
  v.random = random_.get();
  v.audio = audio_;
  v.device = device_.get();
  v.ads = ads_.get();
  v.settings = &settings_;
  return v;
}

std::vector<engine::FrameListener*> GameServices::frameListeners() const {
  std::vector<engine::FrameListener*> listeners;
  // Ads come before the store, so a caller that runs the list in order can commit an ad's reward
  // in the same frame.
  if (adsListener_) listeners.push_back(adsListener_);
  listeners.push_back(store_.get());
  return listeners;
}

void GameServices::setDeveloper(bool on) { settings_.setFlag(gamesetting::DeveloperPanel, on); }

// At most one of the two casts matches; a device of another type is left unchanged.
void GameServices::setLanguage(const std::string& language) {
  if (auto* test = dynamic_cast<engine::TestDevice*>(device_.get())) test->setLanguage(language);
  if (auto* system = dynamic_cast<engine::SystemDevice*>(device_.get())) system->setLanguage(language);
}

void GameServices::setScreenSize(engine::ScreenSize size) {
  if (auto* test = dynamic_cast<engine::TestDevice*>(device_.get())) test->setScreenSize(size);
  if (auto* system = dynamic_cast<engine::SystemDevice*>(device_.get())) system->setScreenSize(size);
}

engine::VirtualClock& GameServices::virtualClock() { return partAs<engine::VirtualClock>(clock_, "virtual clock"); }
engine::TestDevice& GameServices::testDevice() { return partAs<engine::TestDevice>(device_, "test device"); }
engine::ScriptedAds& GameServices::scriptedAds() { return partAs<engine::ScriptedAds>(ads_, "scripted ads"); }
engine::RecordingAudio& GameServices::recordingAudio() {
  return partAs<engine::RecordingAudio>(ownedAudio_, "recorded sound");
}
// Works for each kind that make builds, until setRandom puts in a source of another type.
engine::SeededRandom& GameServices::seededRandom() {
  return partAs<engine::SeededRandom>(random_, "seeded random source");
}

}  // namespace app
