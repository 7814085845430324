/*
 * Turns pointer events on a cat into selecting and carrying it: each handler returns at once
 * unless boolCanMoveCat is set, and the carry itself is shared with the room's furniture.
 */
#include "Scripts/WitchRoom/MoveCat.h"

#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/WitchRoom/CatManager.h"
#include "Scripts/WitchRoom/FurnitureManager.h"
#include "Scripts/WitchRoom/MoveFurniture.h"
#include "engine/core/Registry.h"

// The flag is static, so one cat waking clears it for all of them; it has to be set after they
// wake.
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
  if (!CarryUnderFinger(gameObject(), distance, kDepth, mousePosition, objPosition)) return;
  CatManager::catImageName = gameObject().name();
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
