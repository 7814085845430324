/*
 * Draws one skin row of the workshop list. onEnable takes the row's position from its tag, reads
 * the skin from WorkShopManager's static selected lists, and combines it with the saved player
 * level and the saved number of copies made. The result is one of three looks: locked, for sale or
 * sold out. The manager shows the row again after a tab change or a purchase, which is what
 * refreshes it.
 */
#include "Scripts/TownStore/WorkShopList.h"

#include <string>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/TownStore/WorkShopManager.h"
#include "engine/core/Registry.h"

namespace {

constexpr float kSilhouetteAlpha = 30.0f / 255.0f;
constexpr float kSoldOutAlpha = 100.0f / 255.0f;

}  // namespace

void WorkShopList::awake() { gameObject().setActive(false); }

void WorkShopList::onEnable() {
  index = tagIndex(gameObject());
  // A tab with fewer skins than rows leaves the higher positions without an entry; those return
  // before the lists are read.
  if (index < 0 || static_cast<std::size_t>(index) >= WorkShopManager::intList_Selected_ItemId.size()) return;
  const auto i = static_cast<std::size_t>(index);
  const int id = WorkShopManager::intList_Selected_ItemId[i];
  const int level = WorkShopManager::intList_Selected_ItemLevel[i];
  if (imageItem) imageItem->sprite = "Icon/RoomSkin/I_" + WorkShopManager::strList_Selected_ItemImage[i];

  // The required level itself is enough: for a level 5 skin, a player at 4 sees the silhouette and
  // a player at 5 sees the price.
  if (SavedClamped(savekey::MyLevel, 0) < level) {
    setActive(imageOpenLevel, true);
    setText(textOpenLevel, "Lv. " + std::to_string(level));
    setActive(imageCost, false);
    setActive(imageSoldOut, false);
    setText(textCount, "");
    if (imageItem) imageItem->color = {0.0f, 0.0f, 0.0f, kSilhouetteAlpha};
    return;
  }
  setActive(imageOpenLevel, false);
  setActive(imageCost, true);
  setText(textCost, NumberFormat::N0(WorkShopManager::intList_Selected_ItemCost[i]));
  // This counts copies made in the workshop, separate from the total count that WorkShopManager
  // also keeps.
  const int made = SavedClamped(savekey::RoomSkinCount_WorkShop(id), 0);
  setText(textCount, std::to_string(made));
  // With maxCount at 8, 7 copies still leave the row for sale and the eighth closes it.
  const bool soldOut = made >= maxCount;
  setActive(imageSoldOut, soldOut);
  if (imageItem) imageItem->color = {1.0f, 1.0f, 1.0f, soldOut ? kSoldOutAlpha : 1.0f};
  if (auto* button = gameObject().getComponent<engine::Button>()) button->interactable = !soldOut;
}

// index is not registered, since onEnable derives it from the tag; maxCount is registered along
// with the widgets.
ENGINE_CLASS(WorkShopList) {
  c.field("imageItem", &WorkShopList::imageItem);
  c.field("imageSoldOut", &WorkShopList::imageSoldOut);
  c.field("textCount", &WorkShopList::textCount);
  c.field("imageCost", &WorkShopList::imageCost);
  c.field("textCost", &WorkShopList::textCost);
  c.field("imageOpenLevel", &WorkShopList::imageOpenLevel);
  c.field("textOpenLevel", &WorkShopList::textOpenLevel);
  c.field("maxCount", &WorkShopList::maxCount);
}
