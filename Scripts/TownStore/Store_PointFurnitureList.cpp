/*
 * Draws one row of the point store's piece list, priced in store points. onEnable turns the row's
 * tag into a position, tests it against StoreManager's static selected lists and copies that entry
 * into the widgets. The lists must be filled before the row is activated.
 */
#include "Scripts/TownStore/Store_PointFurnitureList.h"

#include <string>

#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/TownStore/StoreManager.h"
#include "engine/core/Registry.h"

void Store_PointFurnitureList::awake() { gameObject().setActive(false); }

void Store_PointFurnitureList::onEnable() {
  const int index = tagIndex(gameObject());
  // One position reads all the selected lists, so they must stay equally long; a tag outside the
  // id list returns before a widget changes.
  if (index < 0 || static_cast<std::size_t>(index) >= StoreManager::intList_SelectedFurnitureId.size()) return;
  const auto i = static_cast<std::size_t>(index);
  if (imageItem) imageItem->sprite = "Icon/Furniture/I_" + StoreManager::strList_SelectedFurnitureIcon[i];
  if (imageRarity) imageRarity->sprite = "UI/image_rarity_" + StoreManager::strList_SelectedFurnitureRarity[i];
  setText(textItemCost, NumberFormat::N0(StoreManager::intList_SelectedFurniturePoint[i]));
  setActive(iconCatAnimation, StoreManager::strList_SelectedCatAnimation[i] != "none");
}

ENGINE_CLASS(Store_PointFurnitureList) {
  c.field("imageItem", &Store_PointFurnitureList::imageItem);
  c.field("imageRarity", &Store_PointFurnitureList::imageRarity);
  c.field("textItemCost", &Store_PointFurnitureList::textItemCost);
  c.field("iconCatAnimation", &Store_PointFurnitureList::iconCatAnimation);
}
