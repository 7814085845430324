#pragma once

// The soak: a seeded monkey that plays the whole game from a new game on, tapping, dragging and
// waiting at random over whatever a finger can reach, walking the town map, jumping the device
// clock, relaunching and now and then being killed outright, and checking after every step that
// nothing a player could notice has gone wrong: no error escaped the game, no balance or item
// count went below zero, the input gate does not stay shut once every window is closed, every
// saved key reads back with its type, and a killed game reopens with every frame it committed.
//
// Every draw comes from the seed (the steps, the game's own random source, the language), so a
// seed and a step list replay exactly; on a fault the list is shrunk to the few steps that still
// cause it. The game runs in a forked child on a real save folder, so a kill is a real SIGKILL
// and the reopened save is what a player would find.

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Store.h"

namespace driver {

enum class SoakAction : std::uint8_t {
  Tap,          // a reachable button or world touch area, then some frames to settle
  Drag,         // press on a reachable target and pull the finger across the screen
  Wait,         // let game time pass
  TownMap,      // open the town map and take one of its destinations, as a player travels
  LoadScene,    // open a scene directly, as the language chooser and the daily reset do
  ClockJump,    // the player moves the device clock by an hour or a day, either way
  CrossFourAm,  // the clock is set just before 04:00 and runs across it: a new game day
  Relaunch,     // the game is swiped away and opened again
  Kill,         // the process dies with SIGKILL after some frames; the save is reopened
  CloseAll,     // every reachable close button is tapped until none is left; then the gate is open
};

struct SoakStep {
  SoakAction action = SoakAction::Wait;
  // Which of the reachable targets, destinations or scenes, modulo how many there are then.
  std::uint32_t pick = 0;
  // Frames, seconds or a packed drag offset, by action.
  std::int32_t amount = 0;
  bool operator==(const SoakStep&) const = default;
};

// One line a person can read: "tap target 17, settle 12 frames".
std::string describe(const SoakStep& step);

// Steps written compactly for a command line ("t17.12 c0.-3600 k0.5"), and read back; nullopt
// when the text is not such a list.
std::string encodeSteps(const std::vector<SoakStep>& steps);
std::optional<std::vector<SoakStep>> decodeSteps(std::string_view text);

// The steps of a seed; the same seed always gives the same list.
std::vector<SoakStep> soakSteps(std::uint64_t seed, int count);

// The device language a seed plays in: "ko" or "en".
std::string soakLanguage(std::uint64_t seed);

struct SoakFault {
  int step = -1;  // index into the step list; -1 when nothing went wrong
  // Which check failed: "error", "negative", "gate", "unreadable", "lost", "crash", or "planted"
  // for a test's own check.
  std::string kind;
  std::string message;  // what the check saw
  std::string scene;    // the scene open when it failed
  bool found() const { return step >= 0; }
};

struct SoakOptions {
  std::string resourcesDir;
  // A folder under which each run makes its save folder; empty: the system's temporary folder.
  std::string saveDir;
  // A check of the tests' own, run after every step beside the game's: text when it fails.
  std::function<std::string(const engine::Store&)> extraCheck;
};

struct SoakRun {
  SoakFault fault;
  int stepsRun = 0;
  int kills = 0;
  // How often closing windows left the gate open, as it must: the gate check was really made.
  int gateChecks = 0;
  std::set<std::string> scenes;
  // The save as the last step left it, for comparing two runs.
  std::vector<engine::StoreBackend::Row> finalSave;
};

// Plays `steps` from a new game on, stopping at the first fault.
SoakRun runSoak(const SoakOptions& options, std::uint64_t seed, const std::vector<SoakStep>& steps);

// The shortest list found (by dropping chunks, then single steps) for which `stillFails` holds;
// `stillFails(steps)` must hold to begin with. At most `maxTries` calls.
std::vector<SoakStep> shrinkSteps(std::vector<SoakStep> steps,
                                  const std::function<bool(const std::vector<SoakStep>&)>& stillFails,
                                  int maxTries = 400);

// `moonpurr --soak`: each seed for `stepCount` steps (or the `replay` steps a fault report
// printed), its figures, and for a fault the shrunk steps that repeat it. 0 when no seed found a
// fault.
int runSoakCommand(const SoakOptions& options, const std::vector<std::uint64_t>& seeds, int stepCount,
                   std::ostream& out, const std::vector<SoakStep>* replay = nullptr);

}  // namespace driver
