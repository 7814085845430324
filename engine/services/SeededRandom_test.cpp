// Play scripts force the results of the game's random draws ("the pet gives item 3"); a forced
// value the draw could never produce means the script misreads the game, so it must fail loudly
// and say which draw it was. Unforced draws must stay inside their half-open range.

#include "engine/services/SeededRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

// Ints and reals wait in one queue, so the draws must ask for the same types in the same order as
// the forced values: 3 fits [0, 5), 0.25 fits [0, 1) and -2 fits [-5, 0).
TEST(SeededRandomTest, ForcedValuesAreDrawnInOrderBeforeTheGenerator) {
  SeededRandom random(7);
  random.force(3);
  random.force(0.25f);
  random.force(-2);
  EXPECT_EQ(random.range(0, 5), 3);
  EXPECT_EQ(random.range(0.0f, 1.0f), 0.25f);
  EXPECT_EQ(random.range(-5, 0), -2);
  EXPECT_EQ(random.forcedLeft(), 0u);

  // An untouched generator with the same seed is the reference: its first draw matches only if the
  // three forced draws above never advanced the other one.
  SeededRandom same(7);
  EXPECT_EQ(random.range(0, 1000), same.range(0, 1000)) << "forced draws must not use up the generator";
}

// The empty-range check comes before the queue is looked at. Otherwise the forced 4 would be
// rejected here, being outside [5, 5) and the wrong type for the real draw.
TEST(SeededRandomTest, AnEmptyRangeGivesItsMinAndLeavesTheQueue) {
  SeededRandom random(1);
  random.force(4);
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(9, 2), 9);
  EXPECT_EQ(random.range(1.5f, 1.5f), 1.5f);
  EXPECT_EQ(random.forcedLeft(), 1u);
  EXPECT_EQ(random.range(0, 5), 4);
}

// One row of the table below. The lambdas capture nothing, so they convert to plain function
// pointers, and each row picks the int or float overload itself.
struct RejectedForce {
  const char* what;
  void (*force)(SeededRandom&);
  void (*draw)(SeededRandom&);
  const char* message;
};

// Reals are printed in their shortest form, so 1.0f reads as "1" just like the integer 1; only the
// wording after it tells a wrong type from a wrong range.
TEST(SeededRandomTest, AForcedValueTheDrawCannotGiveNamesTheDraw) {
  const std::vector<RejectedForce> cases = {
      {"above the range", [](SeededRandom& r) { r.force(7); }, [](SeededRandom& r) { r.range(0, 5); },
       "forced random value 7 is outside the draw [0, 5)"},
      {"max is excluded", [](SeededRandom& r) { r.force(5); }, [](SeededRandom& r) { r.range(0, 5); },
       "forced random value 5 is outside the draw [0, 5)"},
      {"below the range", [](SeededRandom& r) { r.force(-1); }, [](SeededRandom& r) { r.range(0, 5); },
       "forced random value -1 is outside the draw [0, 5)"},
      {"real max excluded", [](SeededRandom& r) { r.force(1.0f); }, [](SeededRandom& r) { r.range(0.0f, 1.0f); },
       "forced random value 1 is outside the draw [0, 1)"},
      {"real below", [](SeededRandom& r) { r.force(-0.5f); }, [](SeededRandom& r) { r.range(0.0f, 2.5f); },
       "forced random value -0.5 is outside the draw [0, 2.5)"},
      {"real for an integer draw", [](SeededRandom& r) { r.force(0.5f); }, [](SeededRandom& r) { r.range(0, 5); },
       "forced random value 0.5 is a real, not an integer for the draw [0, 5)"},
      {"integer for a real draw", [](SeededRandom& r) { r.force(1); }, [](SeededRandom& r) { r.range(0.0f, 5.0f); },
       "forced random value 1 is an integer, not a real for the draw [0, 5)"},
  };
  for (const auto& c : cases) {
    // Each case needs a fresh object: a rejected value is not popped before the throw, so it would
    // still be at the front for the next case.
    SeededRandom random(1);
    c.force(random);
    try {
      c.draw(random);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const ForcedRandomError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.what;
    }
  }
}

TEST(SeededRandomTest, UnforcedDrawsCoverTheHalfOpenRange) {
  SeededRandom random(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  // With five possible values and 2000 draws, a missing value points to a wrong mapping rather
  // than bad luck, and the fixed seed makes the outcome the same on each run.
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

  // The widest range an int allows must not overflow its span.
  for (int i = 0; i < 100; ++i) {
    // The span here is 2^32 - 1, which does not fit an int, so range must widen to 64 bits before
    // it subtracts.
    const int v = random.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ASSERT_LT(v, std::numeric_limits<int>::max());
  }

  // A range one float wide: rounding toward max must never return max itself.
  const float low = 1.0f;
  // The next float after 1 leaves low as the only value in [low, high). Units above one half round
  // up to high, so many of these draws go through the step back down.
  const float high = std::nextafter(low, 2.0f);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(random.range(low, high), low);
  for (int i = 0; i < 1000; ++i) {
    const float v = random.range(-1.0f, 1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LT(v, 1.0f);
  }
}

TEST(SeededRandomTest, TheSameSeedRepeatsTheRun) {
  SeededRandom a(2024);
  SeededRandom b(2024);
  SeededRandom c(2025);
  std::vector<int> runA, runB, runC;
  for (int i = 0; i < 20; ++i) {
    runA.push_back(a.range(0, 1'000'000));
    runB.push_back(b.range(0, 1'000'000));
    runC.push_back(c.range(0, 1'000'000));
  }
  EXPECT_EQ(runA, runB);
  // Neighbouring seeds must still give different runs; comparing twenty draws keeps one chance
  // match from failing the test.
  EXPECT_NE(runA, runC);
}

}  // namespace
}  // namespace engine
