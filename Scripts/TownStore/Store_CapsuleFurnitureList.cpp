/*
 * Draws one row of the open capsule machine's piece list. The row's tag picks a position in
 * StoreManager's static selected lists, and onEnable copies that piece into the row's widgets. The
 * lists must be filled before the row is activated, and a row already on screen has to be hidden
 * and shown again to pick up a change.
 */
#include "Scripts/TownStore/Store_CapsuleFurnitureList.h"

#include <string>

#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/TownStore/StoreManager.h"
#include "engine/core/Registry.h"

namespace {

constexpr float kSoldOutAlpha = 100.0f / 255.0f;

}  // namespace

void Store_CapsuleFurnitureList::awake() { gameObject().setActive(false); }

void Store_CapsuleFurnitureList::onEnable() {
  const int index = tagIndex(gameObject());
  // Only the id list's length is tested, so the other selected lists must be just as long. With 5
  // pieces, index 5 returns here and leaves the widgets untouched.
  if (index < 0 || static_cast<std::size_t>(index) >= StoreManager::intList_SelectedFurnitureId.size()) return;
  const auto i = static_cast<std::size_t>(index);
  const bool owned = StoreManager::Owned(StoreManager::intList_SelectedFurnitureId[i]);
  const bool animated = StoreManager::strList_SelectedCatAnimation[i] != "none";
  if (imageItem) {
    imageItem->sprite = "Icon/Furniture/I_" + StoreManager::strList_SelectedFurnitureIcon[i];
    // Full alpha is written too, because the same row can show another machine's piece next time.
    imageItem->color = {1.0f, 1.0f, 1.0f, owned ? kSoldOutAlpha : 1.0f};
  }
  if (imageRarity) imageRarity->sprite = "UI/image_rarity_" + StoreManager::strList_SelectedFurnitureRarity[i];
  setText(textItemName, StoreManager::strList_SelectedFurnitureName[i]);
  setActive(iconSoldOut, owned);
  setActive(iconCatAnimation, !owned && animated);
  if (auto* button = gameObject().getComponent<engine::Button>()) button->interactable = !owned && animated;
}

ENGINE_CLASS(Store_CapsuleFurnitureList) {
  c.field("imageItem", &Store_CapsuleFurnitureList::imageItem);
  c.field("imageRarity", &Store_CapsuleFurnitureList::imageRarity);
  c.field("textItemName", &Store_CapsuleFurnitureList::textItemName);
  c.field("iconSoldOut", &Store_CapsuleFurnitureList::iconSoldOut);
  c.field("iconCatAnimation", &Store_CapsuleFurnitureList::iconCatAnimation);
}
