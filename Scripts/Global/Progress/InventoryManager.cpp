/*
 * Keeps the counts of goods in the save store and runs two windows over them: the bag, whose slots
 * are switched on and off, and the sell window with its quantity picker. Waking fills parallel
 * lists from the CSV table, and one list position ties together a row, a slot and the choice being
 * sold. DataSellItem must run before the picker or the confirm button, since it sets the position,
 * price and starting quantity they work on. Each quantity change goes through ShowText, which also
 * works out the coins that confirming pays.
 */
#include "Scripts/Global/Progress/InventoryManager.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/MenuManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

namespace {

constexpr const char* kPotionKind = "potion";

// A designer's 0.2 is a float a hair above 0.2 s; to the microsecond it is what was meant.
engine::Ticks designerSeconds(float seconds) {
  // The float 0.2 is about 0.200000003 as a double; times 1e6 it rounds to 200000, and dividing
  // gives the double nearest 0.2.
  return engine::ticksFromSeconds(std::round(static_cast<double>(seconds) * 1e6) / 1e6);
}

}  // namespace

void InventoryManager::awake() {
  if (!instance) instance = this;
  strLanguage = SavedLanguage();
  // Needs strLanguage set first, because the name column is chosen from it.
  BuildItemList();
  TagSlots();
}

void InventoryManager::BuildItemList() {
  // Three of these lists are static and outlive the scene, so without clearing, a second awake
  // would append the whole table again.
  intList_ItemId.clear();
  intList_ItemSellPrice.clear();
  strList_ItemIcon.clear();
  strList_ItemName.clear();
  const std::string nameColumn = "name_" + strLanguage;
  for (const CSVRow& row : CSVReader::Read("CSV/Inventory")) {
    // Skipping before the first push keeps the four lists equally long, so a position means the
    // same row in each.
    if (row["kind"].asString() == kPotionKind) continue;
    intList_ItemId.push_back(row["id"].asInt());
    intList_ItemSellPrice.push_back(row["sellPrice"].asInt());
    strList_ItemIcon.push_back(row["image"].asString());
    // A table without a column for this language still adds an empty name, which keeps the names
    // in step with the other lists.
    const CSVCell* name = row.find(nameColumn);
    strList_ItemName.push_back(name ? name->asString() : "");
  }
}

void InventoryManager::TagSlots() {
  for (std::size_t p = 0; p < bgItemList.size(); ++p) {
    // An empty entry is skipped but keeps its number, so the tag of a slot is still its list
    // position.
    if (bgItemList[p]) bgItemList[p]->setTag(std::to_string(p));
  }
}

void InventoryManager::start() {
  setActive(panelInventory, false);
  setActive(panelSellItem, false);
  for (const auto& slot : bgItemList) setActive(slot, false);
  TagSlots();
  // The text is requested first and then read from a static member, so these two lines keep their
  // order; the menu name below works the same way.
  if (auto* texts = SystemTextManager::instance.get()) texts->DataText(kSellText);
  setText(textConfirm, SystemTextManager::stringSystemMessage);
  if (auto* menu = MenuManager::instance.get()) menu->GetBtnName("Inventory");
  setText(textTitle, MenuManager::strBtnName);
}

void InventoryManager::AddItem(int itemId, int addCount) {
  // The saved count is raised to at least 0 before adding: a saved -3 plus 2 gives 2, not -1.
  store().setInt(savekey::MyInventoryCount(itemId), SavedClamped(savekey::MyInventoryCount(itemId), 0) + addCount);
  store().setInt(savekey::MyCollection(itemId), 1);
}

void InventoryManager::LoseItem(int itemId, int loseCount) {
  store().setInt(savekey::MyInventoryCount(itemId), SavedClamped(savekey::MyInventoryCount(itemId), 0) - loseCount);
}

int InventoryManager::HeldAt(int position) {
  // Positions outside the list count as nothing held, so callers can pass a slot number or index
  // unchecked.
  if (position < 0 || position >= static_cast<int>(intList_ItemId.size())) return 0;
  // A count below none reads as none: the bag never shows or sells a debt of goods.
  return SavedClamped(savekey::MyInventoryCount(intList_ItemId[static_cast<std::size_t>(position)]), 0);
}

void InventoryManager::OpenInventory() {
  setActive(panelInventory, true);
  // The input gate and the raised money display last until CloseInventory undoes both.
  UITouch::boolUIOn = true;
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderUp();
  if (scrollContents) scrollContents->ensureRect().anchoredPosition.y = 0.0f;
  ShowItem();
}

void InventoryManager::ShowItem() {
  for (const auto& slot : bgItemList) setActive(slot, false);
  // Stops at the shorter of the two lists: with 10 slots and 8 items, slots 8 and 9 stay hidden.
  for (std::size_t p = 0; p < bgItemList.size() && p < intList_ItemId.size(); ++p) {
    if (HeldAt(static_cast<int>(p)) > 0) setActive(bgItemList[p], true);
  }
}

void InventoryManager::CloseInventory() {
  UITouch::boolUIOn = false;
  setActive(panelInventory, false);
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderDown();
}

void InventoryManager::DataSellItem(int itemNum) {
  index = itemNum;
  const auto p = static_cast<std::size_t>(itemNum);
  // A position outside the lists throws from at() instead of reading past the end; a negative one
  // turns into a huge unsigned value and throws too.
  if (imageSellItem) imageSellItem->sprite = "Icon/Inventory/I_" + strList_ItemIcon.at(p);
  setText(textItemName, strList_ItemName.at(p));
  sellItemCount = 1;
  sellPrice = intList_ItemSellPrice.at(p);
  ShowText();
  setActive(panelSellItem, true);
}

void InventoryManager::ShowText() {
  const int held = HeldAt(index);
  setText(textSellCount, "<color=#707D1D>" + std::to_string(sellItemCount) + "</color> / " + std::to_string(held));
  // This is the amount Btn_SellItemConfirm pays, not just a label, so ShowText must follow every
  // change of quantity or price.
  getCoin = sellItemCount * sellPrice;
  setText(textSellPrice, NumberFormat::N0(getCoin));
}

void InventoryManager::CountPlus() {
  if (sellItemCount < HeldAt(index)) {
    ++sellItemCount;
    ShowText();
  }
}

void InventoryManager::CountMinus() {
  if (sellItemCount > 1) {
    --sellItemCount;
    ShowText();
  }
}

void InventoryManager::PointerDownPlus() {
  boolCounting = true;
  // The press itself changes no quantity; the repeat reads this direction at each step.
  countPlusOrMinus = "Plus";
  PointerUpAndDownSetting();
}

void InventoryManager::PointerDownMinus() {
  boolCounting = true;
  countPlusOrMinus = "Minus";
  PointerUpAndDownSetting();
}

// The sequence keeps waiting and ends when it next looks at the flag.
void InventoryManager::PointerUp() { boolCounting = false; }

void InventoryManager::PointerUpAndDownSetting() {
  // A new press starts its own repeat; one left over from a quick earlier press would double it.
  stopSequence(hold_);
  hold_ = startSequence(HoldToRepeat());
}

// Intervals are kept in ticks so that twenty steps of 0.01 s bring 0.2 s down to exactly nothing:
// from there on a step comes every frame.
engine::Sequence InventoryManager::HoldToRepeat() {
  co_await engine::WaitSeconds{designerSeconds(waitTime)};
  engine::Ticks interval = designerSeconds(countSpeed);
  const engine::Ticks shrink = engine::ticksFromSeconds(0.01);
  // A press released within waitTime ends here without a single repeat.
  if (!boolCounting) co_return;
  co_await engine::WaitSeconds{interval};
  while (true) {
    if (countPlusOrMinus == "Plus") {
      CountPlus();
    } else {
      CountMinus();
    }
    // With 0.2 s the waits run 0.2, 0.19, 0.18 and so on down to zero. The floor matters for a
    // start that is no multiple of 0.01: 0.005 s would otherwise turn negative.
    if (interval > 0) interval = std::max<engine::Ticks>(0, interval - shrink);
    if (!boolCounting) co_return;
    // The loop's only pause: even at zero it hands control back until the next frame.
    co_await engine::WaitSeconds{interval};
  }
}

void InventoryManager::Btn_SellItemConfirm() {
  LoseItem(intList_ItemId.at(static_cast<std::size_t>(index)), sellItemCount);
  if (auto* money = MyMoneyManager::instance.get()) money->AddMoney("Coin", getCoin);
  setActive(panelSellItem, false);
  // Runs after LoseItem so that a slot whose stock just reached 0 disappears at once.
  ShowItem();
}

void InventoryManager::Btn_ClosePanelSellItem() { setActive(panelSellItem, false); }

// Members are registered under string names, so renaming one in the class does not change its
// registered name.
ENGINE_CLASS(InventoryManager) {
  c.field("panelInventory", &InventoryManager::panelInventory);
  c.field("textTitle", &InventoryManager::textTitle);
  c.field("bgItemList", &InventoryManager::bgItemList);
  c.field("scrollContents", &InventoryManager::scrollContents);
  c.field("panelSellItem", &InventoryManager::panelSellItem);
  c.field("imageSellItem", &InventoryManager::imageSellItem);
  c.field("textItemName", &InventoryManager::textItemName);
  c.field("textSellPrice", &InventoryManager::textSellPrice);
  c.field("textSellCount", &InventoryManager::textSellCount);
  c.field("textConfirm", &InventoryManager::textConfirm);
  c.field("countSpeed", &InventoryManager::countSpeed);
  c.field("waitTime", &InventoryManager::waitTime);
  c.handler("OpenInventory", &InventoryManager::OpenInventory);
  c.handler("CloseInventory", &InventoryManager::CloseInventory);
  c.handler("CountPlus", &InventoryManager::CountPlus);
  c.handler("CountMinus", &InventoryManager::CountMinus);
  c.handler("PointerDownPlus", &InventoryManager::PointerDownPlus);
  c.handler("PointerDownMinus", &InventoryManager::PointerDownMinus);
  c.handler("PointerUp", &InventoryManager::PointerUp);
  c.handler("Btn_SellItemConfirm", &InventoryManager::Btn_SellItemConfirm);
  c.handler("Btn_ClosePanelSellItem", &InventoryManager::Btn_ClosePanelSellItem);
  c.processStatic("intList_ItemId", &InventoryManager::intList_ItemId);
  c.processStatic("intList_ItemSellPrice", &InventoryManager::intList_ItemSellPrice);
  c.processStatic("strList_ItemIcon", &InventoryManager::strList_ItemIcon);
  c.liveInstance(&InventoryManager::instance);
}
