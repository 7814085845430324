/*
 * Runs crafting from table to purchase. awake loads the craftable Furniture rows into parallel
 * lists and tags the row objects, so a tag, a row and a list index all name the same piece.
 * Opening the window shows the rows of pieces not owned; tapping one stores its index, id and
 * cost, and the confirm button later acts on those stored values. Confirming saves ownership,
 * counts the achievement, opens the reward window and takes the coins.
 */
#include "Scripts/Global/Craft/CraftManager.h"

#include "Scripts/Global/Craft/CatAnimationPopUp.h"
#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemMessage.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/MenuManager.h"
#include "Scripts/Global/Progress/AchievementManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "engine/core/Registry.h"
#include "engine/ui/ButtonEvents.h"

void CraftManager::awake() {
  // Comes before FillLists, which builds the name column from it.
  strLanguage = SavedLanguage();
  FillLists();
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    if (itemList[i]) itemList[i]->setTag(std::to_string(i));
  }
}

void CraftManager::FillLists() {
  intList_Id.clear();
  strList_Image.clear();
  strList_CatAnimation.clear();
  intList_Cost.clear();
  intList_Level.clear();
  strList_Name.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Furniture")) {
    // Skipped rows take no index, so an entry's position is not its table line: rows with craft 1,
    // 0, 1 become entries 0 and 1, the third row being entry 1.
    if (row["craft"].asInt() != 1) continue;
    intList_Id.push_back(row["id"].asInt());
    strList_Image.push_back(row["image"].asString());
    strList_CatAnimation.push_back(row["animation"].asString());
    intList_Cost.push_back(row["cost"].asInt());
    intList_Level.push_back(row["level"].asInt());
    // find gives null for a missing column or a short line, so an untranslated piece gets an empty
    // name and the lists keep equal length.
    const CSVCell* name = row.find("name_" + strLanguage);
    strList_Name.push_back(name ? name->asString() : "");
  }
}

void CraftManager::start() {
  setActive(panelCraft, false);
  setActive(panelCraft_Detail, false);
  setText(text_CraftDetail_Confirm, systemText(kConfirmText));
  if (auto* menu = MenuManager::instance.get()) menu->GetBtnName("Craft");
  // The title is read from a static after the menu call; with no live menu it shows whatever that
  // static already holds.
  setText(textTitle, MenuManager::strBtnName);
}

void CraftManager::Btn_Craft_Open() {
  // The flag stays up while the window is open, and Btn_Craft_Close has to undo both this and the
  // raised money display.
  UITouch::boolUIOn = true;
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderUp();
  setActive(panelCraft, true);
  ShowList();
}

void CraftManager::Btn_Craft_Close() {
  UITouch::boolUIOn = false;
  setActive(panelCraft, false);
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderDown();
}

bool CraftManager::Owned(std::size_t piece) const {
  // The range test comes first, so intList_Id is never read past its end.
  return piece < intList_Id.size() && store().getInt(savekey::MyCollection(intList_Id[piece])) != 0;
}

bool CraftManager::HasCatAnimation(std::size_t piece) {
  // Pieces without an animation carry the word "none" in the table, not an empty cell. An index
  // past the end also answers false.
  return piece < strList_CatAnimation.size() && strList_CatAnimation[piece] != kNoCatAnimation;
}

void CraftManager::ShowList() {
  bool anyShown = false;
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    // Switching a row on runs CraftList::onEnable, which fills it from the same index. Row objects
    // beyond the last piece are hidden.
    const bool show = i < intList_Id.size() && !Owned(i);
    setActive(itemList[i], show);
    anyShown = anyShown || show;
  }
  if (!anyShown) setText(textCraftClear, systemText(kAllCraftedText));
}

void CraftManager::Btn_OpenCraft_Detail() {
  const engine::GameObject* tapped = engine::tappedElement();
  if (!tapped) return;
  const int tag = tagIndex(*tapped);
  if (tag < 0 || tag >= static_cast<int>(intList_Id.size())) return;
  index = tag;
  const auto piece = static_cast<std::size_t>(index);
  id = intList_Id[piece];
  // The same comparison as in CraftList::onEnable, so a row drawn as a silhouette answers a tap
  // with the level message and the detail stays closed. Keep the two in step.
  if (SavedClamped(savekey::MyLevel, 0) < intList_Level[piece]) {
    if (auto* message = SystemMessage::instance.get()) message->OpenSystemMessage(SystemMessage::kOpenLevelText, false);
    return;
  }
  // Kept for Btn_Craft_Confirm, so the coins taken are the price shown here.
  cost = intList_Cost[piece];
  if (imageCraftDetail_Item) imageCraftDetail_Item->sprite = "Icon/Furniture/I_" + strList_Image[piece];
  setText(text_CraftDetail_Name, piece < strList_Name.size() ? strList_Name[piece] : "");
  // Holding exactly the price is enough: 500 coins buy a piece that costs 500.
  const bool affordable = store().getInt(savekey::MyCoin) >= cost;
  setText(text_CraftDetail_Cost,
          std::string(affordable ? "<color=#E7E1D2>" : "<color=#aeaeae>") + NumberFormat::N0(cost) + "</color>");
  if (btnConfirm) {
    if (btnConfirm->image) btnConfirm->image->sprite = affordable ? "UI/btn_Confirm_Active" : "UI/btn_Confirm_Inactive";
    // The sprite only changes the look; this is what stops the tap when the coins fall short.
    btnConfirm->interactable = affordable;
  }
  setActive(btnCatAnimation, HasCatAnimation(piece));
  setActive(panelCraft_Detail, true);
}

void CraftManager::Btn_ShowCatAimation() {
  // The button is hidden for a piece without an animation, and this test keeps "none" from being
  // used as an icon name.
  if (!HasCatAnimation(static_cast<std::size_t>(index))) return;
  if (auto* popUp = CatAnimationPopUp::instance.get()) {
    popUp->ShowCatAnimationPopUp(strList_CatAnimation[static_cast<std::size_t>(index)]);
  }
}

void CraftManager::Btn_Craft_Confirm() {
  // index and id were set by the same tap, so the id saved below and the list entries read here
  // belong to one piece.
  const auto piece = static_cast<std::size_t>(index);
  if (piece >= intList_Id.size()) return;
  store().setInt(savekey::MyCollection(id), 1);
  if (auto* achievements = AchievementManager::instance.get()) achievements->AddAchievementCount("Furniture");
  // Set before the window opens: the window grants the animation along with the piece.
  RewardManager::strCatAnimation = strList_CatAnimation[piece];
  // The last argument is true for a piece that brings no animation and false for one that does.
  if (auto* reward = RewardManager::instance.get()) {
    reward->OpenItemReward("Furniture", strList_Image[piece], piece < strList_Name.size() ? strList_Name[piece] : "",
                           !HasCatAnimation(piece));
  }
  if (auto* money = MyMoneyManager::instance.get()) money->LoseMoney("Coin", cost);
  // Hides just this row. ShowList, which also writes the all-crafted text, runs again at the next
  // opening.
  if (piece < itemList.size()) setActive(itemList[piece], false);
  setActive(panelCraft_Detail, false);
  store().setInt(savekey::EditRoom_New, 0);
}

void CraftManager::Btn_CloseCraft_Detail() { setActive(panelCraft_Detail, false); }

ENGINE_CLASS(CraftManager) {
  c.field("panelCraft", &CraftManager::panelCraft);
  c.field("textTitle", &CraftManager::textTitle);
  c.field("textCraftClear", &CraftManager::textCraftClear);
  c.field("itemList", &CraftManager::itemList);
  c.field("panelCraft_Detail", &CraftManager::panelCraft_Detail);
  c.field("imageCraftDetail_Item", &CraftManager::imageCraftDetail_Item);
  c.field("btnConfirm", &CraftManager::btnConfirm);
  c.field("text_CraftDetail_Cost", &CraftManager::text_CraftDetail_Cost);
  c.field("text_CraftDetail_Name", &CraftManager::text_CraftDetail_Name);
  c.field("text_CraftDetail_Confirm", &CraftManager::text_CraftDetail_Confirm);
  c.field("btnCatAnimation", &CraftManager::btnCatAnimation);
  c.handler("Btn_Craft_Open", &CraftManager::Btn_Craft_Open);
  c.handler("Btn_Craft_Close", &CraftManager::Btn_Craft_Close);
  c.handler("Btn_OpenCraft_Detail", &CraftManager::Btn_OpenCraft_Detail);
  c.handler("Btn_ShowCatAimation", &CraftManager::Btn_ShowCatAimation);
  c.handler("Btn_Craft_Confirm", &CraftManager::Btn_Craft_Confirm);
  c.handler("Btn_CloseCraft_Detail", &CraftManager::Btn_CloseCraft_Detail);
  // strList_Name is missing from this group because it belongs to the object; FillLists refills it
  // along with the static lists.
  c.processStatic("intList_Id", &CraftManager::intList_Id);
  c.processStatic("strList_Image", &CraftManager::strList_Image);
  c.processStatic("strList_CatAnimation", &CraftManager::strList_CatAnimation);
  c.processStatic("intList_Cost", &CraftManager::intList_Cost);
  c.processStatic("intList_Level", &CraftManager::intList_Level);
}
