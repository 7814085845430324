/*
 * Fills a bag slot from the bag's parallel lists when it is shown and passes a tap on to the bag's
 * sell window. The object's tag gives the list position used for both.
 */
#include "Scripts/Global/Progress/InventoryList.h"

#include <string>

#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void InventoryList::onEnable() {
  index = tagIndex(gameObject());
  // A slot past the end keeps what it had: with 3 items, tag 3 stops here, before the unchecked
  // list reads below.
  if (index < 0 || index >= static_cast<int>(InventoryManager::intList_ItemId.size())) return;
  const auto p = static_cast<std::size_t>(index);
  if (imageIcon) imageIcon->sprite = "Icon/Inventory/I_" + InventoryManager::strList_ItemIcon[p];
  setText(textItemPrice, NumberFormat::N0(InventoryManager::intList_ItemSellPrice[p]));
  setText(textItemCount, NumberFormat::N0(InventoryManager::HeldAt(index)));
}

void InventoryList::OpenDetail() {
  if (auto* bag = InventoryManager::instance.get()) bag->DataSellItem(index);
}

ENGINE_CLASS(InventoryList) {
  c.field("imageIcon", &InventoryList::imageIcon);
  c.field("textItemCount", &InventoryList::textItemCount);
  c.field("textItemPrice", &InventoryList::textItemPrice);
  c.handler("OpenDetail", &InventoryList::OpenDetail);
}
