#include "engine/world2d/WorldComponents.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

void Animator::onHierarchyActivated() {
  startedAt_ = world().time();
  ++restarts_;
}

void SpriteFrames::onHierarchyActivated() { startedAt_ = world().time(); }

std::size_t SpriteFrames::frameAt(double now) const {
  if (frames.empty() || frameSeconds <= 0.0f || now <= startedAt_) return 0;
  // A hair over the exact step counts as the step, so that 0.75 s at 0.25 s a frame is frame 3
  // whatever the sum of ticks rounds to.
  const double steps = std::floor((now - startedAt_) / frameSeconds + 1e-6);
  const auto shown = static_cast<std::size_t>(steps);
  return loop ? shown % frames.size() : std::min(shown, frames.size() - 1);
}

}  // namespace engine
