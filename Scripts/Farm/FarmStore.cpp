/*
 * Sells the farm's pets for coins, using the lists that FarmManager keeps by pet index. Tapping an
 * entry stores its index and opens the buy panel, and Btn_Confirm then buys whatever that index
 * points to. Ownership lives in the saved pet flags, which the list, the sold-out check and the
 * farm itself read. Closing the store after a purchase loads the farm scene again, and that is how
 * the new pet gets its place.
 */
#include "Scripts/Farm/FarmStore.h"

#include <string>

#include "Scripts/Farm/FarmManager.h"
#include "Scripts/Global/Frame/MySceneManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "engine/core/Registry.h"
#include "engine/ui/ButtonEvents.h"

namespace {

// Owned pets are drawn at about 39 percent opacity.
constexpr float kSoldOutAlpha = 100.0f / 255.0f;

// Gives the fallback when a scene list is longer than the table. T is deduced from both arguments,
// so a string fallback has to be a std::string and not a literal.
template <class T>
T at(const std::vector<T>& list, std::size_t i, T otherwise) {
  return i < list.size() ? list[i] : otherwise;
}

}  // namespace

void FarmStore::start() {
  setActive(panelFarmStore, false);
  setActive(panelBuyItem, false);
  SetTag();
  setText(textConfirm, systemText(kConfirmText));
  setText(textTitle_Store, systemText(kTitleText));
}

// Writes each button's position as its tag: the third button gets "2", which Btn_OpenBuyItem turns
// back into pet index 2. The buttons must therefore stand in the order of the pet table.
void FarmStore::SetTag() {
  for (std::size_t i = 0; i < btnList_Item.size(); ++i) {
    if (btnList_Item[i]) btnList_Item[i]->gameObject().setTag(std::to_string(i));
  }
}

bool FarmStore::Owned(std::size_t pet) const {
  // Not owned in a new game: an odd value reads as not owned here and on the farm alike, so a pet
  // is never paid for yet missing from its spot.
  return SavedFlag(savekey::FarmPet(at(FarmManager::intList_PetId, pet, 0))) == 1;
}

// Raises the UI flag, the money display and store mode together; Btn_CloseFarmStore undoes all
// three, so a change here needs its counterpart there.
void FarmStore::Btn_OpenFarmStore() {
  UITouch::boolUIOn = true;
  setActive(panelFarmStore, true);
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderUp();
  RewardManager::boolStoreMode = true;
  ShopimageList();
}

// Runs at each opening and again after a purchase, so it sets both the owned and the unowned look
// instead of assuming a fresh entry.
void FarmStore::ShopimageList() {
  for (std::size_t i = 0; i < btnList_Item.size(); ++i) {
    const bool owned = Owned(i);
    if (i < imageList_Icon.size() && imageList_Icon[i]) {
      imageList_Icon[i]->sprite = "Icon/Pet/I_" + at(FarmManager::strList_PetIcon, i, std::string());
      imageList_Icon[i]->color.a = owned ? kSoldOutAlpha : 1.0f;
    }
    if (i < textList_Cost.size()) setText(textList_Cost[i], NumberFormat::N0(at(FarmManager::intList_PetCost, i, 0)));
    if (i < imageList_SoldOut.size()) setActive(imageList_SoldOut[i], owned);
    if (btnList_Item[i]) btnList_Item[i]->interactable = !owned;
  }
}

void FarmStore::Btn_OpenBuyItem() {
  const engine::GameObject* tapped = engine::tappedElement();
  if (!tapped) return;
  // std::stoi throws on text that is not a number, so this handler belongs only on buttons tagged
  // by SetTag.
  index = std::stoi(tapped->tag());
  const auto pet = static_cast<std::size_t>(index);
  if (imageItem) imageItem->sprite = "Icon/Pet/I_" + at(FarmManager::strList_PetIcon, pet, std::string());
  setText(textName, at(FarmManager::strList_PetName, pet, std::string()));
  SetCost(at(FarmManager::intList_PetCost, pet, 0));
  setActive(panelBuyItem, true);
}

// Having exactly the price is enough: 3000 coins buy a pet that costs 3000. Btn_Confirm does not
// compare the balance again and relies on the button being switched off here.
void FarmStore::SetCost(int cost) {
  const bool affordable = store().getInt(savekey::MyCoin) >= cost;
  setText(textCost,
          std::string(affordable ? "<color=#E7E1D2>" : "<color=#aeaeae>") + NumberFormat::N0(cost) + "</color>");
  if (!btnConfirm) return;
  if (btnConfirm->image) btnConfirm->image->sprite = affordable ? "UI/btn_Confirm_Active" : "UI/btn_Confirm_Inactive";
  btnConfirm->interactable = affordable;
}

void FarmStore::Btn_Confirm() {
  const auto pet = static_cast<std::size_t>(index);
  // Saved before the two refreshes below, since both ShopimageList and HideFarmStore read this
  // flag and must already count the new pet.
  store().setInt(savekey::FarmPet(at(FarmManager::intList_PetId, pet, 0)), 1);
  ShopimageList();
  if (auto* reward = RewardManager::instance.get()) {
    reward->OpenItemReward("Pet", at(FarmManager::strList_PetIcon, pet, std::string()),
                           at(FarmManager::strList_PetName, pet, std::string()), false);
  }
  if (auto* money = MyMoneyManager::instance.get()) money->LoseMoney("Coin", at(FarmManager::intList_PetCost, pet, 0));
  // Makes Btn_CloseFarmStore reload the farm.
  boolBuyItem = true;
  setActive(panelBuyItem, false);
  HideFarmStore();
}

// Compares owned entries with the number of buttons. With five of six owned the store button
// stays; at six of six it goes and the saved flag is set, after which FarmManager offers ads
// instead and skips loading the store rows.
void FarmStore::HideFarmStore() {
  std::size_t owned = 0;
  for (std::size_t i = 0; i < btnList_Item.size(); ++i) owned += Owned(i) ? 1 : 0;
  if (owned < btnList_Item.size()) {
    setActive(btnFarmStore, true);
    return;
  }
  setActive(btnFarmStore, false);
  store().setInt(savekey::FarmStore, 1);
}

// Leaves index as it is, which does no harm because the next tap overwrites it before the panel
// opens.
void FarmStore::Btn_CloseBuyItem() { setActive(panelBuyItem, false); }

void FarmStore::Btn_CloseFarmStore() {
  UITouch::boolUIOn = false;
  setActive(panelFarmStore, false);
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderDown();
  RewardManager::boolStoreMode = false;
  // Without a purchase the pets keep their slots and go on walking; a reload would deal the slots
  // afresh.
  if (!boolBuyItem) return;
  if (auto* scenes = MySceneManager::instance.get()) scenes->LoadScene("Farm");
}

// Besides the widgets, boolBuyItem and index are registered too, although the code sets them
// during play.
ENGINE_CLASS(FarmStore) {
  c.field("btnList_Item", &FarmStore::btnList_Item);
  c.field("imageList_Icon", &FarmStore::imageList_Icon);
  c.field("imageList_SoldOut", &FarmStore::imageList_SoldOut);
  c.field("textList_Cost", &FarmStore::textList_Cost);
  c.field("panelFarmStore", &FarmStore::panelFarmStore);
  c.field("textTitle_Store", &FarmStore::textTitle_Store);
  c.field("panelBuyItem", &FarmStore::panelBuyItem);
  c.field("imageItem", &FarmStore::imageItem);
  c.field("textName", &FarmStore::textName);
  c.field("textCost", &FarmStore::textCost);
  c.field("btnConfirm", &FarmStore::btnConfirm);
  c.field("textConfirm", &FarmStore::textConfirm);
  c.field("btnFarmStore", &FarmStore::btnFarmStore);
  c.field("boolBuyItem", &FarmStore::boolBuyItem);
  c.field("index", &FarmStore::index);
  c.handler("Btn_OpenFarmStore", &FarmStore::Btn_OpenFarmStore);
  c.handler("Btn_CloseFarmStore", &FarmStore::Btn_CloseFarmStore);
  c.handler("Btn_OpenBuyItem", &FarmStore::Btn_OpenBuyItem);
  c.handler("Btn_Confirm", &FarmStore::Btn_Confirm);
  c.handler("Btn_CloseBuyItem", &FarmStore::Btn_CloseBuyItem);
}
