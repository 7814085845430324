/*
 * Looks an inventory id up in a table and shows that row's picture on one reused image; no item is
 * granted or saved here.
 */
#include "Scripts/Global/Progress/PutIntoBagManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void PutIntoBagManager::awake() {
  if (!instance) instance = this;
  setActive(imageItem, false);
}

void PutIntoBagManager::ShowPutIntoIcon(int id) {
  if (!imageItem) return;
  for (const CSVRow& row : CSVReader::Read("CSV/Inventory")) {
    if (row["id"].asInt() != id) continue;
    // Off and on again, so a second pick-up restarts an icon that is still showing.
    imageItem->gameObject().setActive(false);
    imageItem->gameObject().setActive(true);
    imageItem->sprite = "Icon/Inventory/I_" + row["image"].asString();
  }
}

ENGINE_CLASS(PutIntoBagManager) {
  c.field("imageItem", &PutIntoBagManager::imageItem);
  c.liveInstance(&PutIntoBagManager::instance);
}
