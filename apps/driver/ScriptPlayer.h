#pragma once

// Plays a script against the game running on test services: a virtual clock that moves with
// game time, an in-memory store, a seeded random source with forced draws, recording audio, a
// test device and scripted ads. Checks that fail are reported with the file, the line, what was
// expected and what was there, and the script goes on; a command that cannot run stops it.

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "apps/driver/Script.h"
#include "apps/driver/ScriptCommands.h"
#include "apps/runtime/GameRuntime.h"
#include "engine/services/RecordingAudio.h"
#include "engine/services/ScriptedAds.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/Store.h"
#include "engine/services/TestDevice.h"
#include "engine/services/VirtualClock.h"

namespace driver {

// A script's game takes the program's options as every mode does: a save folder is the real save
// there (without one the saved state lives in memory for the run), a language is the device's.
using PlayOptions = app::GameOptions;

struct PlayResult {
  int passed = 0;
  int failed = 0;
  bool stopped = false;
  bool ok() const { return failed == 0 && !stopped; }
};

class ScriptPlayer {
 public:
  ScriptPlayer(const PlayOptions& options, std::ostream& out);
  ~ScriptPlayer();

  PlayResult play(const std::vector<Command>& script);

  // For tests of the player itself.
  engine::Store& store() { return *store_; }
  app::GameRuntime& runtime() { return *runtime_; }

 private:
  class CannotRun;
  // The command table names these as the actions of its forms.
  friend std::span<const ScriptCommand> scriptCommands();

  void run(const Command& c);

  void runLanguage(const Command& c);
  void runMobile(const Command& c);
  void runScreen(const Command& c);
  void runClockSet(const Command& c);
  void runClockJump(const Command& c);
  void runSeed(const Command& c);
  void runRandom(const Command& c);
  void runStoreInt(const Command& c);
  void runStoreReal(const Command& c);
  void runStoreString(const Command& c);
  void runStoreDelete(const Command& c);
  void runStoreClear(const Command& c);
  void runAdFill(const Command& c);
  void runDev(const Command& c);
  void runAdNext(const Command& c);
  void runStart(const Command& c);
  void runRestart(const Command& c);

  void runWait(const Command& c);
  void runFrames(const Command& c);
  void runUntil(const Command& c);
  void runTap(const Command& c);
  void runTapHandlers(const Command& c);
  void runPress(const Command& c);
  void runRelease(const Command& c);
  void runDrag(const Command& c);
  void runSwipe(const Command& c);
  void runPinch(const Command& c);
  void runScroll(const Command& c);
  void runOpenUrl(const Command& c);
  void runDump(const Command& c);
  void runDumpStore(const Command& c);

  void expectScene(const Command& c);
  void expectShown(const Command& c);
  void expectText(const Command& c);
  void expectImage(const Command& c);
  void expectColor(const Command& c);
  void expectInteractable(const Command& c);
  void expectKey(const Command& c);
  void expectKeyMissing(const Command& c);
  void expectValue(const Command& c);
  void expectTransform(const Command& c);
  void expectZoom(const Command& c);
  void expectSound(const Command& c);
  void expectNoSound(const Command& c);
  void expectMusic(const Command& c);
  void expectUrl(const Command& c);
  void expectNoUrl(const Command& c);
  void expectQuit(const Command& c);

  void check(const Command& c, bool ok, const std::string& expected, const std::string& actual);
  void fail(const Command& c, const std::string& why);

  void frames(int count);
  void frame();
  engine::World& world(const Command& c);
  engine::GameObject& target(const Command& c, const std::string& text);
  bool screenPointOf(const Command& c, engine::GameObject& o, engine::Vec2& point);
  bool reachable(const Command& c, engine::GameObject& o, engine::Vec2& point);
  void tap(const Command& c, engine::GameObject& o);
  void press(const Command& c, engine::GameObject& o);
  void release(const Command& c, engine::GameObject& o);
  engine::Vec2 dropPoint(const Command& c, engine::GameObject& o, float x, float y);
  // A screen point given in pixels from the screen's centre.
  engine::Vec2 fromScreenCentre(const Command& c, float x, float y);
  void launch();
  std::vector<std::string> soundsSinceLastCheck();
  void syncDevice();
  std::string clipName(const std::string& field);

  std::ostream& out_;
  PlayOptions options_;
  std::unique_ptr<app::GameRuntime> runtime_;
  // The runtime's test services, as the commands set and read them.
  engine::Store* store_;
  engine::VirtualClock& clock_;
  engine::SeededRandom& random_;
  engine::RecordingAudio& audio_;
  engine::TestDevice& device_;
  engine::ScriptedAds& ads_;
  std::size_t soundMark_ = 0;
  std::size_t urlMark_ = 0;
  PlayResult result_;
};

}  // namespace driver
