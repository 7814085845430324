#include "apps/window/Pacer.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/world2d/WorldComponents.h"

namespace app {
namespace {

// Displays that report nothing are taken as the common 60 Hz.
constexpr int kUnknownRefresh = 60;

}  // namespace

Pacer::Pacer(int refreshRate)
    : busyFrame_(engine::kTicksPerSecond / (refreshRate > 0 ? refreshRate : kUnknownRefresh)),
      idleFrame_(std::max(busyFrame_, engine::kTicksPerSecond / kIdleRate)) {}

engine::Ticks Pacer::sleepAfter(engine::Ticks spent, bool busy, engine::Ticks untilWake) const {
  engine::Ticks frame = busy ? busyFrame_ : idleFrame_;
  // A wait coming due wakes the window for it, but never sooner than the display's next frame.
  if (!busy && untilWake >= 0) frame = std::clamp(untilWake, busyFrame_, idleFrame_);
  return std::max<engine::Ticks>(0, frame - std::max<engine::Ticks>(0, spent));
}

bool clipsPlaying(const engine::World& world) {
  std::vector<engine::Animator*> clips;
  world.findComponents(clips);
  return std::any_of(clips.begin(), clips.end(), [&](const engine::Animator* clip) {
    return clip->enabled && !clip->loop && clip->clipLength > 0.0f &&
           world.time() - clip->startedAt() < static_cast<double>(clip->clipLength);
  });
}

}  // namespace app
