#include "Scripts/WitchRoom/MoveCat.h"

#include <algorithm>

#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/WitchRoom/CatManager.h"
#include "Scripts/WitchRoom/FurnitureManager.h"
#include "Scripts/WitchRoom/MoveFurniture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/world2d/WorldComponents.h"
#include "engine/world2d/WorldGeometry.h"

void MoveCat::awake() { boolCanMoveCat = false; }

void MoveCat::onPointerDown() {
  if (!boolCanMoveCat) return;
  UITouch::boolUIOn = true;
  CatManager::boolDelete = true;
  CatManager::catImageName = gameObject().name();
  if (auto* room = FurnitureManager::instance.get()) room->HideFocusGuide();
}

void MoveCat::onPointerDrag() {
  if (!boolCanMoveCat) return;
  const engine::Camera* camera = engine::mainCamera(world());
  if (!camera) return;
  engine::GameObject& cat = gameObject();
  if (const auto* sprite = cat.getComponent<engine::SpriteRenderer>()) {
    FurnitureManager::selectedFurnitureHight = engine::spriteBounds(*sprite).height;
  }
  const engine::Vec2 pointer = world().input().pointerPosition();
  mousePosition = {pointer.x, pointer.y, distance};
  objPosition = engine::screenToWorld(*camera, mousePosition);
  const float px = objPosition.x;
  const float py = objPosition.y;
  cat.setPosition({px, py + kLift, py + kDepth});

  CatManager::catImageName = cat.name();
  FurnitureManager::selectedFurnitureX = px;
  FurnitureManager::selectedFurnitureY = py + kLift;
  if (auto* room = FurnitureManager::instance.get()) room->ShowSelectedFurniture();

  engine::Vec3 view = engine::worldToViewport(*camera, cat.position());
  view.x = std::clamp(view.x, MoveFurniture::kEdgeX, 1.0f - MoveFurniture::kEdgeX);
  view.y = std::clamp(view.y, MoveFurniture::kEdgeY, 1.0f - MoveFurniture::kEdgeY);
  cat.setPosition(engine::viewportToWorld(*camera, view));

  UITouch::boolUIOn = true;
}

void MoveCat::onPointerUp() {
  if (!boolCanMoveCat) return;
  UITouch::boolUIOn = false;
}

ENGINE_CLASS(MoveCat) {
  c.field("distance", &MoveCat::distance);
  c.staticValue("boolCanMoveCat", &MoveCat::boolCanMoveCat);
}
