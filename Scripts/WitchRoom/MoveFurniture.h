#pragma once

// Picking up and carrying one piece of the room. While the room editor lets pieces move, a press
// selects the piece; holding it carries it with the finger, a little above it so the finger does
// not hide it, at the depth its kind wants (rugs behind, hanging pieces in front, the rest by how
// low they stand), and never past the edges of the view. The camera keeps still while a piece is
// held.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

class MoveFurniture : public engine::Behaviour {
 public:
  // The piece stands this far above the finger; its depth follows the finger's height.
  static constexpr float kLift = 1.0f;
  static constexpr float kDepth = 40.0f;
  static constexpr float kBottomDepth = 60.0f;
  static constexpr float kTopDepth = 20.0f;
  // How close to the view's edges a carried piece may come, as fractions of the view.
  static constexpr float kEdgeX = 0.1f;
  static constexpr float kEdgeY = 0.05f;

  // Room pieces may be carried now: set by the room editor.
  static inline bool boolCanMoveFurniture = false;

  // The finger in world units, and on the screen with the depth it is taken at.
  engine::Vec3 objPosition;
  engine::Vec3 mousePosition;
  float distance = 10.0f;

  void awake() override;
  void onPointerDown() override;
  void onPointerDrag() override;
  void onPointerUp() override;
};

// The carry a room piece and a cat share: `held` goes under the finger (taken at `distance` from
// the camera into `mousePosition` / `objPosition`), MoveFurniture::kLift above it at the finger's
// height plus `depth`, the room's selection icon follows, and it stops short of the view's edges.
// False, and nothing moves, without a camera.
bool CarryUnderFinger(engine::GameObject& held, float distance, float depth, engine::Vec3& mousePosition,
                      engine::Vec3& objPosition);
