#include "apps/driver/Soak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Scripts/Global/Frame/SaveKeys.h"

namespace driver {
namespace {

using Steps = std::vector<SoakStep>;

SoakOptions shippedGame() {
  SoakOptions options;
  options.resourcesDir = MOONPURR_RESOURCES_DIR;
  return options;
}

bool holds(const Steps& steps, const SoakStep& wanted) {
  return std::find(steps.begin(), steps.end(), wanted) != steps.end();
}

// Faults planted in the step list itself: each needs certain steps, and the shrinker must bring
// a long list down to exactly those.
TEST(SoakShrink, BringsAPlantedFaultDownToTheStepsThatCauseIt) {
  const Steps steps = soakSteps(7, 400);
  const SoakStep early = steps[50];
  const SoakStep late = steps[300];
  struct Planted {
    const char* name;
    std::function<bool(const Steps&)> fails;
    std::size_t causes;
  };
  const Planted planted[] = {
      {"one step", [&](const Steps& s) { return holds(s, steps[123]); }, 1},
      {"two steps in their order",
       [&](const Steps& s) {
         const auto a = std::find(s.begin(), s.end(), early);
         return a != s.end() && std::find(a, s.end(), late) != s.end();
       },
       2},
      {"the third relaunch",
       [](const Steps& s) {
         return std::count_if(s.begin(), s.end(), [](const SoakStep& x) { return x.action == SoakAction::Relaunch; }) >=
                3;
       },
       3},
  };
  for (const Planted& p : planted) {
    SCOPED_TRACE(p.name);
    ASSERT_TRUE(p.fails(steps));
    int tries = 0;
    const Steps shortest = shrinkSteps(steps, [&](const Steps& s) {
      ++tries;
      return p.fails(s);
    });
    EXPECT_TRUE(p.fails(shortest));
    EXPECT_EQ(shortest.size(), p.causes);
    EXPECT_LE(tries, 400);
  }
}

TEST(SoakSteps, TheSameSeedGivesTheSameSteps) {
  const Steps a = soakSteps(42, 500);
  EXPECT_EQ(a, soakSteps(42, 500));
  EXPECT_NE(a, soakSteps(43, 500));
  // A longer run of a seed begins with the shorter one, so a fault found in 300 steps is there
  // in 5,000.
  const Steps shorter = soakSteps(42, 300);
  EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), a.begin()));
  // Over a few hundred steps every kind of step comes up.
  for (int kind = 0; kind <= static_cast<int>(SoakAction::CloseAll); ++kind) {
    EXPECT_TRUE(std::any_of(a.begin(), a.end(), [&](const SoakStep& s) { return static_cast<int>(s.action) == kind; }))
        << describe(SoakStep{static_cast<SoakAction>(kind), 0, 0});
  }
  // What a fault report prints replays as the same steps; anything else is refused.
  EXPECT_EQ(decodeSteps(encodeSteps(a)), a);
  EXPECT_EQ(decodeSteps("c0.-86400, k3.5"), (Steps{{SoakAction::ClockJump, 0, -86400}, {SoakAction::Kill, 3, 5}}));
  for (const char* bad : {"q1.2", "t1", "t1.", "t.5", "t1.x", "t1.2x"}) EXPECT_FALSE(decodeSteps(bad)) << bad;
  bool korean = false;
  bool english = false;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    korean = korean || soakLanguage(seed) == "ko";
    english = english || soakLanguage(seed) == "en";
  }
  EXPECT_TRUE(korean && english);
}

// The whole game replays: same seed and steps, same save at the end, kills and all.
TEST(SoakRun, TheSameSeedAndStepsPlayTheSameGame) {
  const Steps steps = soakSteps(5, 120);
  ASSERT_TRUE(std::any_of(steps.begin(), steps.end(), [](const SoakStep& s) { return s.action == SoakAction::Kill; }));
  const SoakRun first = runSoak(shippedGame(), 5, steps);
  const SoakRun second = runSoak(shippedGame(), 5, steps);
  ASSERT_FALSE(first.fault.found()) << first.fault.kind << ": " << first.fault.message;
  EXPECT_GT(first.kills, 0);
  EXPECT_EQ(first.kills, second.kills);
  EXPECT_EQ(first.scenes, second.scenes);
  EXPECT_FALSE(first.finalSave.empty());
  EXPECT_TRUE(first.finalSave == second.finalSave);
}

// A fault planted in the game's checks, reached only when a new game day begins: the soak finds
// it and the shrinker keeps the clock step that causes it among a handful.
TEST(SoakRun, AFaultFoundInTheGameShrinksToTheStepsThatCauseIt) {
  SoakOptions options = shippedGame();
  options.extraCheck = [](const engine::Store& store) -> std::string {
    const std::string day = store.getString(savekey::ExitGameDate);
    return day.empty() || day == "2024-01-01" ? "" : "a second game day began: " + day;
  };
  const std::uint64_t seed = 4;  // plays in Korean, so no language chooser stands in the way
  ASSERT_EQ(soakLanguage(seed), "ko");
  Steps steps;
  for (const SoakStep& s : soakSteps(seed, 200)) {
    if (s.action == SoakAction::ClockJump || s.action == SoakAction::CrossFourAm) continue;
    if (steps.size() < 40) steps.push_back(s);
  }
  const SoakStep nextDay{SoakAction::ClockJump, 0, 86400};
  steps.insert(steps.begin() + 20, nextDay);
  steps.push_back({SoakAction::Relaunch, 0, 120});

  const SoakRun run = runSoak(options, seed, steps);
  ASSERT_TRUE(run.fault.found());
  EXPECT_EQ(run.fault.kind, "planted");
  const Steps shortest =
      shrinkSteps(steps, [&](const Steps& s) { return runSoak(options, seed, s).fault.kind == "planted"; });
  EXPECT_TRUE(holds(shortest, nextDay));
  EXPECT_LE(shortest.size(), 3u);
  EXPECT_EQ(runSoak(options, seed, shortest).fault.kind, "planted");
}

}  // namespace
}  // namespace driver
