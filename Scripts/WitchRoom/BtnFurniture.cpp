/*
 * Sets a furniture button's marks from the save and, on a tap, has the room place the piece and
 * closes the list. The object's name is the save key, so it must be set before the button is
 * enabled.
 */
#include "Scripts/WitchRoom/BtnFurniture.h"

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/WitchRoom/EditRoomManager.h"
#include "Scripts/WitchRoom/FurnitureManager.h"
#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"

namespace {

void setTappable(engine::GameObject& object, bool tappable) {
  if (auto* button = object.getComponent<engine::Button>()) button->interactable = tappable;
}

}  // namespace

void BtnFurniture::awake() {
  // Hidden until the editor shows the pieces the player owns.
  gameObject().setActive(false);
}

void BtnFurniture::onEnable() {
  strFurnitureName = gameObject().name();
  SetFurniture();
}

void BtnFurniture::SetFurniture() {
  // A scale of 0 means not in the room; a negative one still counts as placed.
  const bool placed = store().getFloat(savekey::FurnitureScaleX(strFurnitureName)) != 0.0f;
  setActive(icon_InRoom, placed);
  setTappable(gameObject(), !placed);
  setActive(icon_New, store().getInt(savekey::Furniture_New(strFurnitureName)) == 0);
}

void BtnFurniture::Btn_ShowFurniture() {
  setActive(icon_InRoom, true);
  setTappable(gameObject(), false);
  // PutFurnitureToRoom takes no argument, so the name goes into the shared static first.
  FurnitureManager::furnitureImage = gameObject().name();
  if (auto* room = FurnitureManager::instance.get()) room->PutFurnitureToRoom();
  if (auto* editor = EditRoomManager::instance.get()) editor->Btn_HideInventory();
  // Reads the save again, so the marks set above last only if a scale was stored.
  SetFurniture();
}

ENGINE_CLASS(BtnFurniture) {
  c.field("icon_InRoom", &BtnFurniture::icon_InRoom);
  c.field("icon_New", &BtnFurniture::icon_New);
  c.field("strFurnitureName", &BtnFurniture::strFurnitureName);
  c.handler("Btn_ShowFurniture", &BtnFurniture::Btn_ShowFurniture);
}
