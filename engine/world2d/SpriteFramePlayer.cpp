/*
 * Puts flip-book pages on their sprites and, in the same pass, finds the earliest coming page
 * turn. untilScheduledChange turns that stored time into a wait, so its answer is as fresh as the
 * last onFrameStart.
 */
#include "engine/world2d/SpriteFramePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/world2d/SpriteSizes.h"

namespace engine {

void SpriteFramePlayer::onFrameStart(World& world) {
  found_.clear();
  world.findComponents(found_);
  const double now = world.time();
  changed_ = false;
  nextChange_ = -1.0;
  for (SpriteFrames* frames : found_) {
    if (frames->frames.empty()) continue;
    auto* sprite = frames->gameObject().getComponent<SpriteRenderer>();
    if (!sprite) continue;
    const std::size_t page = frames->frameAt(now);
    const std::string& picture = frames->frames[page];
    // Only on a change: a new picture asks the resources for its size.
    if (sprite->sprite != picture) {
      setSprite(*sprite, picture);
      changed_ = true;
    }
    if (frames->frameSeconds <= 0.0f || frames->frames.size() < 2) continue;
    // Without loop the last page has no successor, so it must not schedule a wake-up.
    if (!frames->loop && page + 1 >= frames->frames.size()) continue;
    // The page boundary after `now`, counted as frameAt counts them.
    const double steps = std::floor((now - frames->startedAt()) / frames->frameSeconds + 1e-6);
    // Pages of 0.25 s started at 0: at 0.3 s one step has passed, so the next turn is at 0.5 s.
    const double next = frames->startedAt() + (std::max(steps, 0.0) + 1.0) * frames->frameSeconds;
    if (nextChange_ < 0.0 || next < nextChange_) nextChange_ = next;
  }
}

Ticks SpriteFramePlayer::untilScheduledChange(const World& world) const {
  if (nextChange_ < 0.0) return -1;
  // An overdue page gives 0, since -1 means no turn is coming.
  return std::max<Ticks>(0, ticksFromSeconds(nextChange_ - world.time()));
}

}  // namespace engine
