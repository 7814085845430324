/*
 * Handles press, drag and release for a room piece, and holds the carry routine that cats use too.
 * A drag picks a depth from the piece's tag and passes it to CarryUnderFinger, which works the
 * position out afresh from the pointer on each call, so nothing accumulates between drags. On the
 * way it leaves the held object's height and position in FurnitureManager's statics, before asking
 * the room to show the selection.
 */
#include "Scripts/WitchRoom/MoveFurniture.h"

#include <algorithm>

#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/WitchRoom/FurnitureManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/world2d/WorldComponents.h"
#include "engine/world2d/WorldGeometry.h"

void MoveFurniture::awake() { boolCanMoveFurniture = false; }

void MoveFurniture::onPointerDown() {
  if (!boolCanMoveFurniture) return;
  UITouch::boolUIOn = true;
  FurnitureManager::boolDelete = true;
  // Named at the press: a tap that never becomes a drag still selects this piece for the next
  // flip or withdraw, instead of whichever piece was held before.
  FurnitureManager::furnitureImage = gameObject().name();
  if (auto* room = FurnitureManager::instance.get()) room->HideFocusGuide();
}

void MoveFurniture::onPointerDrag() {
  if (!boolCanMoveFurniture) return;
  engine::GameObject& piece = gameObject();
  float depth = kDepth;
  // Other tags keep kDepth. With the finger at y = 2, a Bottom piece gets z = 62, an ordinary one
  // 42 and a Top one 22.
  if (piece.tag() == "Bottom") depth = kBottomDepth;
  if (piece.tag() == "Top") depth = kTopDepth;
  if (!CarryUnderFinger(piece, distance, depth, mousePosition, objPosition)) return;
  FurnitureManager::furnitureImage = piece.name();
  UITouch::boolUIOn = true;
}

bool CarryUnderFinger(engine::GameObject& held, float distance, float depth, engine::Vec3& mousePosition,
                      engine::Vec3& objPosition) {
  engine::World& world = held.world();
  const engine::Camera* camera = engine::mainCamera(world);
  if (!camera) return false;
  if (const auto* sprite = held.getComponent<engine::SpriteRenderer>()) {
    FurnitureManager::selectedFurnitureHight = engine::spriteBounds(*sprite).height;
  }
  const engine::Vec2 pointer = world.input().pointerPosition();
  mousePosition = {pointer.x, pointer.y, distance};
  objPosition = engine::screenToWorld(*camera, mousePosition);
  const float px = objPosition.x;
  const float py = objPosition.y;
  held.setPosition({px, py + MoveFurniture::kLift, py + depth});

  // Taken before the clamp below: these follow the finger even while the held object stops at the
  // edge.
  FurnitureManager::selectedFurnitureX = px;
  FurnitureManager::selectedFurnitureY = py + MoveFurniture::kLift;
  if (auto* room = FurnitureManager::instance.get()) room->ShowSelectedFurniture();

  // Carried to the edge, it stops short of it, so it can always be picked up again.
  engine::Vec3 view = engine::worldToViewport(*camera, held.position());
  // The view spans 0 to 1, so x stays within 0.1 to 0.9 and y within 0.05 to 0.95: a piece carried
  // to x = 0.97 is put back at 0.9. The object's position is what is clamped, not its sprite's
  // bounds.
  view.x = std::clamp(view.x, MoveFurniture::kEdgeX, 1.0f - MoveFurniture::kEdgeX);
  view.y = std::clamp(view.y, MoveFurniture::kEdgeY, 1.0f - MoveFurniture::kEdgeY);
  held.setPosition(engine::viewportToWorld(*camera, view));
  return true;
}

void MoveFurniture::onPointerUp() {
  if (!boolCanMoveFurniture) return;
  UITouch::boolUIOn = false;
}

ENGINE_CLASS(MoveFurniture) {
  c.field("distance", &MoveFurniture::distance);
  c.staticValue("boolCanMoveFurniture", &MoveFurniture::boolCanMoveFurniture);
}
