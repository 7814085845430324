#pragma once

// Picking up and carrying one of the witch's cats while the cat editor lets them move. It is the
// furniture's carry with a cat's depth: held a little above the finger, in front of the pieces
// standing at its height but behind the hanging ones, never past the view's edges, and the
// camera keeps still while a cat is held. The room's selection icon follows it.
//
// A press selects the cat and names it at once, so a quick tap that never becomes a drag makes
// the next flip or withdraw act on the tapped cat, not on one held before (or on none at all in
// a fresh start of the game).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class MoveCat : public engine::Behaviour {
 public:
  // Lifted above the finger as a piece is, its depth follows the finger's height: y + 38.5,
  // between normal pieces (y + 39) and hanging ones (y + 19).
  static constexpr float kDepth = 39.5f;

  // Cats may be carried now: set by the cat editor.
  static inline bool boolCanMoveCat = false;

  engine::Vec3 objPosition;
  engine::Vec3 mousePosition;
  float distance = 10.0f;

  void awake() override;
  void onPointerDown() override;
  void onPointerDrag() override;
  void onPointerUp() override;
};
