#pragma once

// Shows, at the start of every frame, the picture each shown SpriteFrames is at, on its object's
// sprite: the front-ends register one with their world, and whatever draws the sprite (the
// window, a screenshot, the driver's readout) sees the frame of the moment.

#include <vector>

#include "engine/core/World.h"
#include "engine/world2d/WorldComponents.h"

namespace engine {

class SpriteFramePlayer : public FrameListener {
 public:
  void onFrameStart(World& world) override;

 private:
  std::vector<SpriteFrames*> found_;
};

}  // namespace engine
