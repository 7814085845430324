/*
 * Fills one crafting row from CraftManager's static lists whenever the row is switched on.
 * CraftManager tags the row with its position and decides whether it shows; the row only picks its
 * locked or open look.
 */
#include "Scripts/Global/Craft/CraftList.h"

#include "Scripts/Global/Craft/CraftManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "engine/core/Registry.h"

void CraftList::awake() { gameObject().setActive(false); }

void CraftList::onEnable() {
  // Read at every showing rather than in awake, so the row need not wake after CraftManager has
  // tagged it.
  index = tagIndex(gameObject());
  if (index < 0 || index >= static_cast<int>(CraftManager::intList_Id.size())) return;
  const auto piece = static_cast<std::size_t>(index);
  furniture_Icon = "Icon/Furniture/I_" + CraftManager::strList_Image[piece];
  furniture_Cost = CraftManager::intList_Cost[piece];
  if (image_Item) image_Item->sprite = furniture_Icon;
  setText(textCost, NumberFormat::N0(furniture_Cost));

  const int level = CraftManager::intList_Level[piece];
  // Reaching the level is enough: a level 5 piece is locked at 4 and open at 5.
  const bool locked = SavedClamped(savekey::MyLevel, 0) < level;
  setActive(image_OpenLevel, locked);
  setText(textOpenLevel, locked ? "Lv. " + std::to_string(level) : "");
  setActive(image_Cost, !locked);
  setActive(image_Pointed, !locked);
  setActive(icon_CatAnimation, !locked && CraftManager::HasCatAnimation(piece));
  // Written in both cases, because a row shown locked earlier would otherwise stay black after the
  // level is reached.
  if (image_Item) image_Item->color = locked ? engine::Color{0.0f, 0.0f, 0.0f, kLockedAlpha} : engine::Color{};
}

ENGINE_CLASS(CraftList) {
  c.field("image_Item", &CraftList::image_Item);
  c.field("image_Pointed", &CraftList::image_Pointed);
  c.field("icon_CatAnimation", &CraftList::icon_CatAnimation);
  c.field("image_Cost", &CraftList::image_Cost);
  c.field("textCost", &CraftList::textCost);
  c.field("image_OpenLevel", &CraftList::image_OpenLevel);
  c.field("textOpenLevel", &CraftList::textOpenLevel);
}
