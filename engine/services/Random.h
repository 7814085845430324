#pragma once

// Uniform random draws, as the game's managers ask for them: which item a pet gives, where a
// visitor sits, which rare good an ad pays.

namespace engine {

class Random {
 public:
  virtual ~Random() = default;
  // An integer in [min, max). An empty range (max <= min) gives min.
  virtual int range(int min, int max) = 0;
  // A real in [min, max). An empty range (max <= min) gives min.
  virtual float range(float min, float max) = 0;
};

}  // namespace engine
