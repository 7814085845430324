#include "Scripts/Forest/ForestObj.h"

#include <string>
#include <vector>

#include "Scripts/Forest/ForestManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Presentation/AudioManager.h"
#include "Scripts/Global/Progress/AchievementManager.h"
#include "Scripts/Global/Progress/DailyMissionsManager.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "Scripts/Global/Progress/PutIntoBagManager.h"
#include "engine/core/Registry.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/world2d/WorldComponents.h"

namespace {

// The item button's animation: the find on offer, then plucked.
constexpr int kButtonOffer = 1;
constexpr int kButtonPicked = 2;
// The first spot regrows in 10 seconds, each further spot a minute more.
constexpr int kFirstRegrowth = 10;
constexpr int kRegrowthPerSpot = 60;

void setButtonState(const engine::Ref<engine::Button>& button, int state) {
  if (!button) return;
  if (auto* animator = button->gameObject().getComponent<engine::Animator>()) animator->setInteger("State", state);
}

void setTappable(const engine::Ref<engine::Button>& button, bool tappable) {
  if (button) button->interactable = tappable;
}

}  // namespace

void ForestObj::awake() {
  // Hidden until the forest has given every spot its index and shows them all.
  gameObject().setActive(false);
}

void ForestObj::onEnable() {
  const std::string& tag = gameObject().tag();
  index = tag.empty() ? 0 : std::stoi(tag);
  maxTime = kRegrowthPerSpot * index + kFirstRegrowth;
  countdown.emplace(savekey::ForestCountdown(index));
  HideSpot();
  if (store().hasKey(countdown->resetTimeKey())) {
    // The find drawn at the last pick shows only once the regrowth is over.
    timerActive = true;
    Timer();
  } else {
    timerActive = false;
    SaveItemId();
    ShowItemSpot();
  }
}

void ForestObj::fixedUpdate() {
  if (timerActive) Timer();
}

void ForestObj::SaveItemId() {
  const int r = engine::random().range(0, kDrawRange);
  const std::vector<int>* ids = &ForestManager::intList_ItemId_Normal;
  const std::vector<std::string>* icons = &ForestManager::strList_ItemIcon_Normal;
  std::string rarity = "Normal";
  if (r == 0) {
    ids = &ForestManager::intList_ItemId_Epic;
    icons = &ForestManager::strList_ItemIcon_Epic;
    rarity = "Epic";
  } else if (r <= kRareDraws) {
    ids = &ForestManager::intList_ItemId_Rare;
    icons = &ForestManager::strList_ItemIcon_Rare;
    rarity = "Rare";
  }
  // The content check keeps every rarity stocked; a list left empty all the same leaves the
  // spot empty rather than reading past it.
  if (ids->empty() || icons->size() < ids->size()) {
    itemId = 0;
    itemIcon.clear();
  } else {
    const auto pick = static_cast<std::size_t>(engine::random().range(0, static_cast<int>(ids->size())));
    itemId = (*ids)[pick];
    itemIcon = (*icons)[pick];
  }
  store().setString(savekey::ForestItemRarity(index), rarity);
  store().setInt(savekey::ForestItemId(index), itemId);
  store().setString(savekey::ForestItemIcon(index), itemIcon);
}

void ForestObj::HideSpot() {
  setActive(btnGetItem, false);
  setActive(imageShadow, false);
  setActive(imageItemCount, false);
  setActive(imageEffect, false);
  setActive(imageArrow, false);
}

void ForestObj::ShowItemSpot() {
  HideSpot();
  const int id = SavedTableId(savekey::ForestItemId(index), "CSV/Inventory");
  const std::string icon = store().getString(savekey::ForestItemIcon(index));
  if (id == 0) return;
  setActive(btnGetItem, true);
  if (btnGetItem && btnGetItem->image) btnGetItem->image->sprite = "Icon/Inventory/I_" + icon;
  setButtonState(btnGetItem, kButtonOffer);
  setActive(imageShadow, true);
  setActive(imageEffect, store().getString(savekey::ForestItemRarity(index)) != "Normal");
}

void ForestObj::ResetSpot() { store().setInt(savekey::ForestItemId(index), 0); }

void ForestObj::Btn_GetItem() {
  if (SavedFlag(savekey::Bear) != 1) {
    if (auto* forest = ForestManager::instance.get()) forest->ShowAngryBear();
    return;
  }
  setButtonState(btnGetItem, kButtonPicked);
  setTappable(btnGetItem, false);
  setActive(imageArrow, false);
  setActive(imageShadow, false);
  setActive(imageEffect, false);
  setActive(imageItemCount, true);
  const int id = SavedTableId(savekey::ForestItemId(index), "CSV/Inventory");
  // The count before this one is added: the player sees it tick up as the find flies to the bag.
  setText(textItemCount, std::to_string(SavedClamped(savekey::MyInventoryCount(id), 0)));
  if (auto* inventory = InventoryManager::instance.get()) inventory->AddItem(id, 1);
  store().setInt(savekey::ForestItemId(index), 0);
  if (auto* achievements = AchievementManager::instance.get()) achievements->AddAchievementCount("Forest");
  if (auto* missions = DailyMissionsManager::instance.get()) missions->SaveDailyMission("TodayForest");
  if (auto* bag = PutIntoBagManager::instance.get()) bag->ShowPutIntoIcon(id);
  ResetTime();
  ResetSpot();
  // The next find is drawn and saved now, so coming back while it grows shows the same one.
  SaveItemId();
  timerActive = true;
  if (auto* audio = AudioManager::instance.get()) audio->PlayGetSound();
}

void ForestObj::ResetTime() { countdown->Begin(); }

void ForestObj::TimeSetting() {
  // A stamp that cannot be read counts as a regrowth long over: the find shows.
  totalSeconds = countdown->Elapsed().value_or(maxTime);
}

void ForestObj::Timer() {
  TimeSetting();
  // Ready the very second the regrowth's length has passed.
  if (!Countdown::Reached(maxTime, totalSeconds)) return;
  ShowItemSpot();
  setTappable(btnGetItem, true);
  timerActive = false;
}

ENGINE_CLASS(ForestObj) {
  c.field("imageShadow", &ForestObj::imageShadow);
  c.field("btnGetItem", &ForestObj::btnGetItem);
  c.field("imageArrow", &ForestObj::imageArrow);
  c.field("imageEffect", &ForestObj::imageEffect);
  c.field("imageItemCount", &ForestObj::imageItemCount);
  c.field("textItemCount", &ForestObj::textItemCount);
  c.field("index", &ForestObj::index);
  c.field("maxTime", &ForestObj::maxTime);
  c.field("totalSeconds", &ForestObj::totalSeconds);
  c.field("timerActive", &ForestObj::timerActive);
  c.field("itemId", &ForestObj::itemId);
  c.field("itemIcon", &ForestObj::itemIcon);
  c.handler("Btn_GetItem", &ForestObj::Btn_GetItem);
}
