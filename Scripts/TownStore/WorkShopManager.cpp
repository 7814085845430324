/*
 * Runs Ken's workshop, where room skins are made for coins. awake loads the workshop's skins from
 * the CSV into parallel lists and numbers the rows and tabs by tag. SetTab copies the skins of one
 * tab into the static selected lists, which the WorkShopList rows read as they are shown. A tapped
 * row leads through Btn_Item to the detail panel, and Btn_Confirm grants the skin, takes the coins
 * and refreshes that row. Positions in the selected lists, row tags and index_Item all mean the
 * same thing, so they must change together.
 */
#include "Scripts/TownStore/WorkShopManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/StartSceneManager.h"
#include "Scripts/Global/Frame/SystemMessage.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "Scripts/Global/Progress/Saturating.h"
#include "engine/core/Registry.h"
#include "engine/ui/ButtonEvents.h"

namespace {

constexpr int kTitleText = 1614;
constexpr int kConfirmText = 202;

void curtain() {
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOnAndOff();
}

// Raises a saved counter by one. The sum goes through SaturatingAdd instead of a plain +, which
// could overflow at the int limit.
void addOne(const std::string& key) { store().setInt(key, SaturatingAdd(SavedClamped(key, 0), 1)); }

}  // namespace

void WorkShopManager::awake() {
  if (!instance) instance = this;
  // The language has to be known before DataRoomSkin runs, because it selects the name column.
  strLanguage = SavedLanguage();
  DataRoomSkin();
  SetTag();
}

// Loads only the rows whose workShop value is 1. Each accepted row adds one entry to each of the
// six lists, so one position describes one skin throughout; a new column needs the same treatment
// here and in SetTab.
void WorkShopManager::DataRoomSkin() {
  intList_ItemKindType.clear();
  intList_ItemId.clear();
  intList_ItemCost.clear();
  intList_ItemLevel.clear();
  strList_ItemImage.clear();
  strList_ItemName.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/RoomSkin")) {
    if (row["workShop"].asInt() != 1) continue;
    intList_ItemKindType.push_back(row["kindType"].asInt());
    intList_ItemId.push_back(row["id"].asInt());
    intList_ItemCost.push_back(row["cost"].asInt());
    intList_ItemLevel.push_back(row["level"].asInt());
    strList_ItemImage.push_back(row["image"].asString());
    const CSVCell* name = row.find("name_" + strLanguage);
    // A missing name column still adds an entry. Skipping it would shift the names of all later
    // skins by one.
    strList_ItemName.push_back(name ? name->asString() : std::string());
  }
}

// Writes each element's list position into its tag. Taps and rows read it back with tagIndex, so
// the order of btnList_Item is the order of the skins shown, and a tab's position must equal the
// kindType it stands for.
void WorkShopManager::SetTag() {
  for (std::size_t i = 0; i < btnList_Item.size(); ++i) {
    if (btnList_Item[i]) btnList_Item[i]->setTag(std::to_string(i));
  }
  for (std::size_t i = 0; i < btnList_Tab.size(); ++i) {
    if (btnList_Tab[i]) btnList_Tab[i]->gameObject().setTag(std::to_string(i));
  }
}

void WorkShopManager::start() {
  setActive(panelWorkShop, false);
  setActive(panelWorkShop_Detail, false);
  setText(textTitle, systemText(kTitleText));
  setText(textConfirm, systemText(kConfirmText));
}

// Opens on the first tab each time. SetTab comes before the panel is shown, so the selected lists
// already hold that tab's skins when the panel appears.
void WorkShopManager::Btn_OpenWorkShop() {
  UITouch::boolUIOn = true;
  RewardManager::boolStoreMode = true;
  curtain();
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderUp();
  index_Tab = 0;
  SetTab();
  setActive(panelWorkShop, true);
}

void WorkShopManager::Btn_CloseWorkShop() {
  // Both flags are static and were raised by Btn_OpenWorkShop, so they must be lowered here or
  // they would stay set after the panel is gone.
  UITouch::boolUIOn = false;
  RewardManager::boolStoreMode = false;
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderDown();
  curtain();
  setActive(panelWorkShop, false);
}

void WorkShopManager::Btn_Tab() {
  const engine::GameObject* tapped = engine::tappedElement();
  if (!tapped) return;
  const int tab = tagIndex(*tapped);
  // A negative index means no usable tab number, and the current tab stays.
  if (tab < 0) return;
  index_Tab = tab;
  SetTab();
}

// Rebuilds the selected lists for index_Tab and redraws the tabs and rows. The lists are filled
// before a row is shown, since a row reads them as it is enabled. If the kindTypes in file order
// are 0, 1, 0, tab 0 gets the first and third skins at positions 0 and 1, so the row tagged 1
// shows the third skin. A tab without skins leaves all rows hidden.
void WorkShopManager::SetTab() {
  intList_Selected_ItemId.clear();
  intList_Selected_ItemCost.clear();
  intList_Selected_ItemLevel.clear();
  strList_Selected_ItemImage.clear();
  strList_Selected_ItemName.clear();
  for (std::size_t i = 0; i < btnList_Tab.size(); ++i) {
    if (btnList_Tab[i] && btnList_Tab[i]->image) {
      btnList_Tab[i]->image->sprite = static_cast<int>(i) == index_Tab ? "UI/imageTab_Active" : "UI/imageTab_Inactive";
    }
  }
  for (std::size_t i = 0; i < intList_ItemId.size(); ++i) {
    if (intList_ItemKindType[i] != index_Tab) continue;
    intList_Selected_ItemId.push_back(intList_ItemId[i]);
    intList_Selected_ItemCost.push_back(intList_ItemCost[i]);
    intList_Selected_ItemLevel.push_back(intList_ItemLevel[i]);
    strList_Selected_ItemImage.push_back(strList_ItemImage[i]);
    strList_Selected_ItemName.push_back(strList_ItemName[i]);
  }
  // Hidden and shown again, so that each row reads its skin afresh.
  for (const auto& row : btnList_Item) setActive(row, false);
  // The second bound matters when a tab has more skins than the scene has rows: 12 skins with 10
  // rows show the first 10.
  for (std::size_t j = 0; j < intList_Selected_ItemId.size() && j < btnList_Item.size(); ++j) {
    setActive(btnList_Item[j], true);
  }
}

void WorkShopManager::Btn_Item() {
  const engine::GameObject* tapped = engine::tappedElement();
  if (!tapped) return;
  const int item = tagIndex(*tapped);
  if (item < 0 || static_cast<std::size_t>(item) >= intList_Selected_ItemId.size()) return;
  // Remembered for Btn_Confirm, which is tapped on the detail panel and so cannot take the skin
  // from its own tag.
  index_Item = item;
  const auto i = static_cast<std::size_t>(item);
  // The same level test as in the row, so a silhouette answers with a message and does not open
  // the detail panel.
  if (SavedClamped(savekey::MyLevel, 0) < intList_Selected_ItemLevel[i]) {
    if (auto* message = SystemMessage::instance.get()) message->OpenSystemMessage(SystemMessage::kOpenLevelText, false);
    return;
  }
  if (imageItem) imageItem->sprite = "Icon/RoomSkin/I_" + strList_Selected_ItemImage[i];
  setText(textName, strList_Selected_ItemName[i]);
  setActive(panelWorkShop_Detail, true);
  const int price = intList_Selected_ItemCost[i];
  // Having exactly the price is enough: 300 coins buy a skin that costs 300. The result sets the
  // text color, the button's sprite and whether the button responds.
  const bool affordable = store().getInt(savekey::MyCoin) >= price;
  setText(textCost,
          std::string(affordable ? "<color=#E7E1D2>" : "<color=#aeaeae>") + NumberFormat::N0(price) + "</color>");
  if (btnConfirm) {
    if (btnConfirm->image) btnConfirm->image->sprite = affordable ? "UI/btn_Confirm_Active" : "UI/btn_Confirm_Inactive";
    btnConfirm->interactable = affordable;
  }
}

// Makes one copy of the skin chosen in Btn_Item. The position is tested again because the static
// selected lists are rebuilt on each tab change.
void WorkShopManager::Btn_Confirm() {
  const int item = index_Item;
  if (item < 0 || static_cast<std::size_t>(item) >= intList_Selected_ItemId.size()) return;
  const auto i = static_cast<std::size_t>(item);
  const int id = intList_Selected_ItemId[i];
  // Two counters rise together: the workshop count decides when the row is sold out, the other is
  // the skin's overall count. The flag between them is simply set to 1, so repeating it for a
  // second copy changes nothing.
  addOne(savekey::RoomSkinCount_WorkShop(id));
  store().setInt(savekey::RoomSkin(id), 1);
  addOne(savekey::RoomSkinCount(id));
  // This static may still hold the animation of an earlier reward, so it is reset before the
  // reward opens.
  RewardManager::strCatAnimation = "none";
  if (auto* reward = RewardManager::instance.get()) {
    reward->OpenItemReward("RoomSkin", strList_Selected_ItemImage[i], strList_Selected_ItemName[i], true);
  }
  if (auto* money = MyMoneyManager::instance.get()) money->LoseMoney("Coin", intList_Selected_ItemCost[i]);
  store().setInt(savekey::EditHome_New, 0);
  if (i < btnList_Item.size()) {
    // Hiding and showing the row runs its onEnable again. This must follow the counter update
    // above, so that the row going from 7 to 8 copies turns sold out right away.
    setActive(btnList_Item[i], false);
    setActive(btnList_Item[i], true);
  }
  setActive(panelWorkShop_Detail, false);
}

void WorkShopManager::Btn_Close_WorkShopDetail() { setActive(panelWorkShop_Detail, false); }

// The CSV lists, the language and the tab and item positions are not registered, because awake and
// the taps set them. The selected lists are static and use processStatic instead of field.
ENGINE_CLASS(WorkShopManager) {
  c.field("panelWorkShop", &WorkShopManager::panelWorkShop);
  c.field("textTitle", &WorkShopManager::textTitle);
  c.field("btnList_Tab", &WorkShopManager::btnList_Tab);
  c.field("btnList_Item", &WorkShopManager::btnList_Item);
  c.field("panelWorkShop_Detail", &WorkShopManager::panelWorkShop_Detail);
  c.field("imageItem", &WorkShopManager::imageItem);
  c.field("textCost", &WorkShopManager::textCost);
  c.field("textName", &WorkShopManager::textName);
  c.field("btnConfirm", &WorkShopManager::btnConfirm);
  c.field("textConfirm", &WorkShopManager::textConfirm);
  c.handler("Btn_OpenWorkShop", &WorkShopManager::Btn_OpenWorkShop);
  c.handler("Btn_CloseWorkShop", &WorkShopManager::Btn_CloseWorkShop);
  c.handler("Btn_Tab", &WorkShopManager::Btn_Tab);
  c.handler("Btn_Item", &WorkShopManager::Btn_Item);
  c.handler("Btn_Confirm", &WorkShopManager::Btn_Confirm);
  c.handler("Btn_Close_WorkShopDetail", &WorkShopManager::Btn_Close_WorkShopDetail);
  c.processStatic("intList_Selected_ItemId", &WorkShopManager::intList_Selected_ItemId);
  c.processStatic("intList_Selected_ItemCost", &WorkShopManager::intList_Selected_ItemCost);
  c.processStatic("intList_Selected_ItemLevel", &WorkShopManager::intList_Selected_ItemLevel);
  c.processStatic("strList_Selected_ItemImage", &WorkShopManager::strList_Selected_ItemImage);
  c.processStatic("strList_Selected_ItemName", &WorkShopManager::strList_Selected_ItemName);
  c.liveInstance(&WorkShopManager::instance);
}
