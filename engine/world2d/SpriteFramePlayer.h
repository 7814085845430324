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
  // The next page of any shown flip-book: a window resting while only the cats breathe wakes for
  // it, and draws it, without running at the display's rate.
  Ticks untilScheduledChange(const World& world) const override;
  bool changedOnSchedule() const override { return changed_; }

 private:
  std::vector<SpriteFrames*> found_;
  bool changed_ = false;
  // Game time (seconds) of the next page, or a negative value when no shown row turns again.
  double nextChange_ = -1.0;
};

}  // namespace engine
