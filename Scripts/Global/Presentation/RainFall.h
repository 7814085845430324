#pragma once

// Falling rain over an outdoor scene: each drop falls through the camera's view and comes back
// in at its top, a little further along, so the shower never shows a pattern or a gap. Drops
// start scattered over the whole view, never in a row, and move at slightly different speeds
// so they read as near and far. Where they start is worked out from their order, not drawn
// from the game's random source: the weather's own draw must stay the first the scene makes.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class RainFall : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> drops;
  // How fast a drop falls, in screen heights a second.
  float fallSpeed = 1.6f;

  void onEnable() override;
  void update() override;

 private:
  // Where each drop is within the view: 0 to 1 across, 0 (bottom) to 1 (top).
  std::vector<engine::Vec2> places_;

  void Place();
};
