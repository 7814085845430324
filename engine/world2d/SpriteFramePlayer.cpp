#include "engine/world2d/SpriteFramePlayer.h"

#include "engine/world2d/SpriteSizes.h"

namespace engine {

void SpriteFramePlayer::onFrameStart(World& world) {
  found_.clear();
  world.findComponents(found_);
  const double now = world.time();
  for (SpriteFrames* frames : found_) {
    if (frames->frames.empty()) continue;
    auto* sprite = frames->gameObject().getComponent<SpriteRenderer>();
    if (!sprite) continue;
    const std::string& picture = frames->frames[frames->frameAt(now)];
    // Only on a change: a new picture asks the resources for its size.
    if (sprite->sprite != picture) setSprite(*sprite, picture);
  }
}

}  // namespace engine
