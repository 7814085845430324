#pragma once

// The game's random source: a seeded generator, so a run can be repeated from its seed, in front
// of which a test or play script may queue forced results ("the next draw gives 3"). Forced
// results are used in order by the next draws that have a choice to make; a draw of an empty
// range has none, gives its min and leaves the queue alone.
//
// Draws map the generator's output themselves rather than through the standard distributions,
// whose results differ between standard libraries, so a seed means the same run everywhere.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <variant>

#include "engine/services/Random.h"

namespace engine {

// A forced result that the draw taking it could never give; the message names both.
class ForcedRandomError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed);

  // Throws ForcedRandomError when the next forced result is outside [min, max) or is a real.
  int range(int min, int max) override;
  // Throws ForcedRandomError when the next forced result is outside [min, max) or an integer.
  float range(float min, float max) override;

  void force(int value) { forced_.emplace_back(value); }
  void force(float value) { forced_.emplace_back(value); }
  // Forced results not yet drawn; a script that forced more than the game drew has a wrong idea
  // of what the game does.
  std::size_t forcedLeft() const { return forced_.size(); }

 private:
  std::mt19937_64 generator_;
  std::deque<std::variant<int, float>> forced_;
};

}  // namespace engine
