#include "apps/window/FrameClock.h"

namespace app {
namespace {

constexpr std::uint64_t kTicks = static_cast<std::uint64_t>(engine::kTicksPerSecond);

// Whole seconds apart from the rest, so that a long stall (a laptop waking up) cannot overflow.
engine::Ticks convert(std::uint64_t counts, std::uint64_t frequency, std::uint64_t& remainder) {
  if (frequency == 0) return 0;
  const std::uint64_t seconds = counts / frequency;
  const std::uint64_t part = (counts % frequency) * kTicks + remainder;
  remainder = part % frequency;
  return static_cast<engine::Ticks>(seconds * kTicks + part / frequency);
}

}  // namespace

engine::Ticks FrameClock::toTicks(std::uint64_t counts, std::uint64_t frequency) {
  std::uint64_t remainder = 0;
  return convert(counts, frequency, remainder);
}

engine::Ticks FrameClock::tick(std::uint64_t now) {
  // A counter that went backwards (it should not) counts as no time rather than a huge jump.
  const std::uint64_t counts = now > last_ ? now - last_ : 0;
  last_ = now;
  return convert(counts, frequency_, remainder_);
}

engine::Ticks FrameClock::sinceTick(std::uint64_t now) const {
  std::uint64_t remainder = remainder_;
  return convert(now > last_ ? now - last_ : 0, frequency_, remainder);
}

}  // namespace app
