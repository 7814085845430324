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
  const engine::Camera* camera = engine::mainCamera(world());
  if (!camera) return;
  engine::GameObject& piece = gameObject();
  if (const auto* sprite = piece.getComponent<engine::SpriteRenderer>()) {
    FurnitureManager::selectedFurnitureHight = engine::spriteBounds(*sprite).height;
  }
  const engine::Vec2 pointer = world().input().pointerPosition();
  mousePosition = {pointer.x, pointer.y, distance};
  objPosition = engine::screenToWorld(*camera, mousePosition);
  const float px = objPosition.x;
  const float py = objPosition.y;
  float depth = kDepth;
  if (piece.tag() == "Bottom") depth = kBottomDepth;
  if (piece.tag() == "Top") depth = kTopDepth;
  piece.setPosition({px, py + kLift, py + depth});

  FurnitureManager::furnitureImage = piece.name();
  FurnitureManager::selectedFurnitureX = px;
  FurnitureManager::selectedFurnitureY = py + kLift;
  if (auto* room = FurnitureManager::instance.get()) room->ShowSelectedFurniture();

  // A piece carried to the edge stops short of it, so it can always be picked up again.
  engine::Vec3 view = engine::worldToViewport(*camera, piece.position());
  view.x = std::clamp(view.x, kEdgeX, 1.0f - kEdgeX);
  view.y = std::clamp(view.y, kEdgeY, 1.0f - kEdgeY);
  piece.setPosition(engine::viewportToWorld(*camera, view));

  UITouch::boolUIOn = true;
}

void MoveFurniture::onPointerUp() {
  if (!boolCanMoveFurniture) return;
  UITouch::boolUIOn = false;
}

ENGINE_CLASS(MoveFurniture) {
  c.field("distance", &MoveFurniture::distance);
  c.staticValue("boolCanMoveFurniture", &MoveFurniture::boolCanMoveFurniture);
}
