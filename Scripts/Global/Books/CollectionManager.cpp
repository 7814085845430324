/*
 * Loads the Collection table into parallel lists, where one index means the same set throughout,
 * and drives the book window from them. awake tags the row and tab objects with their positions
 * and fills the lists; start then hides the window and lights the marks of tabs that hold a
 * complete set with an unpaid reward. Later the button handlers show and hide things: opening the
 * book shows tab 0, and a tap finds its tab from the tapped object's tag. Ownership and paid
 * rewards are read from the store, never written here.
 */
#include "Scripts/Global/Books/CollectionManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/MenuManager.h"
#include "engine/core/Registry.h"
#include "engine/services/Store.h"
#include "engine/ui/ButtonEvents.h"

namespace {

// Gives empty text when the table has no such column or the line ends before it, where row[column]
// would throw. A language without a comment column therefore still loads.
std::string cellText(const CSVRow& row, const std::string& column) {
  const CSVCell* cell = row.find(column);
  return cell ? cell->asString() : "";
}

// CraftManager::Btn_Craft_Confirm writes 1 under this same key, so a crafted piece counts towards
// its set at the next check.
bool owned(int id) { return store().getInt(savekey::MyCollection(id)) != 0; }

}  // namespace

void CollectionManager::awake() {
  if (!instance) instance = this;
  strLanguage = SavedLanguage();
  for (std::size_t i = 0; i < collectList.size(); ++i) {
    if (collectList[i]) collectList[i]->setTag(std::to_string(i));
  }
  // A tag is the position written as text: the third tab gets "2", and Btn_Tab turns that back
  // into tab 2.
  for (std::size_t i = 0; i < btnList_Tab.size(); ++i) {
    if (btnList_Tab[i]) btnList_Tab[i]->gameObject().setTag(std::to_string(i));
  }
  // Needs strLanguage, which picks the comment column, and has to come before start, whose mark
  // check reads these lists.
  ReadTable();
}

void CollectionManager::ReadTable() {
  // The static lists outlive this object, so they are emptied first; otherwise a second awake
  // would append the whole table again.
  intList_Collection_Id.clear();
  strList_Collection_Category.clear();
  strList_Collection_Comment.clear();
  intList_Collection_ItemId01.clear();
  intList_Collection_ItemId02.clear();
  intList_Collection_ItemId03.clear();
  strList_Collection_ItemIcon01.clear();
  strList_Collection_ItemIcon02.clear();
  strList_Collection_ItemIcon03.clear();
  intList_Collection_Reward.clear();
  intList_Collection_CategoryNum.clear();
  // Each row adds exactly one entry to every list. A new column must do the same, even when its
  // cell is missing, or the indexes drift apart.
  for (const CSVRow& row : CSVReader::Read("CSV/Collection")) {
    intList_Collection_Id.push_back(row["id"].asInt());
    strList_Collection_Category.push_back(row["category"].asString());
    strList_Collection_Comment.push_back(cellText(row, "comment_" + strLanguage));
    intList_Collection_ItemId01.push_back(row["id01"].asInt());
    intList_Collection_ItemId02.push_back(row["id02"].asInt());
    // An empty cell is text, and asInt throws on text, so a set of two needs a written 0 here.
    intList_Collection_ItemId03.push_back(row["id03"].asInt());
    strList_Collection_ItemIcon01.push_back(row["icon01"].asString());
    strList_Collection_ItemIcon02.push_back(row["icon02"].asString());
    strList_Collection_ItemIcon03.push_back(row["icon03"].asString());
    intList_Collection_Reward.push_back(row["reward"].asInt());
    intList_Collection_CategoryNum.push_back(row["categoryNum"].asInt());
  }
}

void CollectionManager::start() {
  // The position is the tab number, and the text must equal a row's category exactly. Marks go by
  // categoryNum instead, so a "Furniture" set needs categoryNum 0 for its mark to sit on the tab
  // that lists it.
  strList_GroupName = {"Furniture", "CatAnimation", "Inventory"};
  // CheckAlarm can only switch marks on, so all of them have to be hidden before it runs.
  for (const auto& mark : iconList_Alarm) setActive(mark, false);
  setActive(iconCanReward, false);
  setActive(panelCollection, false);
  if (auto* menu = MenuManager::instance.get()) menu->GetBtnName("Collection");
  setText(textTitle, MenuManager::strBtnName);
  // categoryNum is how CheckAlarm is told which tab to look through.
  for (std::size_t c = 0; c < iconList_Alarm.size(); ++c) {
    categoryNum = static_cast<int>(c);
    CheckAlarm();
  }
}

void CollectionManager::CheckAlarm() {
  for (std::size_t i = 0; i < intList_Collection_Id.size(); ++i) {
    if (intList_Collection_CategoryNum[i] != categoryNum) continue;
    if (store().getInt(savekey::GetCollectionReward(intList_Collection_Id[i])) != 0) continue;
    CheckCollectionClear(static_cast<int>(i));
  }
}

bool CollectionManager::IsComplete(std::size_t i) {
  if (i >= intList_Collection_Id.size()) return false;
  const int third = intList_Collection_ItemId03[i];
  // Reaches 3 in two ways: a full pair gives 1+1+0+1, the last point standing for the empty third
  // slot, and a full set of three gives 1+1+1+0. A set of three with one member missing stops at
  // 2.
  const int done = (owned(intList_Collection_ItemId01[i]) ? 1 : 0) + (owned(intList_Collection_ItemId02[i]) ? 1 : 0) +
                   (third != 0 && owned(third) ? 1 : 0) + (third == 0 ? 1 : 0);
  return done == 3;
}

void CollectionManager::CheckCollectionClear(int i) {
  if (i < 0 || !IsComplete(static_cast<std::size_t>(i))) return;
  const int tab = intList_Collection_CategoryNum[static_cast<std::size_t>(i)];
  // A set whose categoryNum has no mark still lights the menu's icon below.
  if (tab >= 0 && tab < static_cast<int>(iconList_Alarm.size())) {
    setActive(iconList_Alarm[static_cast<std::size_t>(tab)], true);
  }
  setActive(iconCanReward, true);
}

void CollectionManager::Btn_OpenCollection() {
  UITouch::boolUIOn = true;
  setActive(panelCollection, true);
  ShowCategory(0);
}

void CollectionManager::ShowCategory(int tab) {
  index = tab;
  for (std::size_t t = 0; t < btnList_Tab.size(); ++t) {
    if (btnList_Tab[t])
      btnList_Tab[t]->sprite = static_cast<int>(t) == tab ? "UI/imageTab_Active" : "UI/imageTab_Inactive";
  }
  const std::string group = tab >= 0 && tab < static_cast<int>(strList_GroupName.size())
                                ? strList_GroupName[static_cast<std::size_t>(tab)]
                                : "";
  // Row object i stands for set i on every tab, so a tab hides the other groups' rows instead of
  // refilling a shared list. Objects past the last set fail the size test and stay hidden.
  for (std::size_t i = 0; i < collectList.size(); ++i) {
    setActive(collectList[i], i < strList_Collection_Category.size() && strList_Collection_Category[i] == group);
  }
}

void CollectionManager::Btn_Tab() {
  engine::GameObject* tapped = engine::tappedElement();
  if (!tapped) return;
  const int tab = tagIndex(*tapped);
  if (tab < 0) return;
  ShowCategory(tab);
  // Only the icon changes, not the store, so a set still unpaid lights its tab again the next time
  // start runs.
  if (tab < static_cast<int>(iconList_Alarm.size())) setActive(iconList_Alarm[static_cast<std::size_t>(tab)], false);
}

void CollectionManager::Btn_CloseCollection() {
  UITouch::boolUIOn = false;
  setActive(iconCanReward, false);
  setActive(panelCollection, false);
}

ENGINE_CLASS(CollectionManager) {
  c.field("panelCollection", &CollectionManager::panelCollection);
  c.field("iconCanReward", &CollectionManager::iconCanReward);
  c.field("btnList_Tab", &CollectionManager::btnList_Tab);
  c.field("iconList_Alarm", &CollectionManager::iconList_Alarm);
  c.field("collectList", &CollectionManager::collectList);
  c.field("textTitle", &CollectionManager::textTitle);
  c.handler("Btn_OpenCollection", &CollectionManager::Btn_OpenCollection);
  c.handler("Btn_CloseCollection", &CollectionManager::Btn_CloseCollection);
  c.handler("Btn_Tab", &CollectionManager::Btn_Tab);
  // These lists are static. intList_Collection_CategoryNum runs parallel to them but belongs to
  // the object, and ReadTable refills it together with them.
  c.processStatic("strList_GroupName", &CollectionManager::strList_GroupName);
  c.processStatic("intList_Collection_Id", &CollectionManager::intList_Collection_Id);
  c.processStatic("strList_Collection_Category", &CollectionManager::strList_Collection_Category);
  c.processStatic("strList_Collection_Comment", &CollectionManager::strList_Collection_Comment);
  c.processStatic("intList_Collection_ItemId01", &CollectionManager::intList_Collection_ItemId01);
  c.processStatic("intList_Collection_ItemId02", &CollectionManager::intList_Collection_ItemId02);
  c.processStatic("intList_Collection_ItemId03", &CollectionManager::intList_Collection_ItemId03);
  c.processStatic("strList_Collection_ItemIcon01", &CollectionManager::strList_Collection_ItemIcon01);
  c.processStatic("strList_Collection_ItemIcon02", &CollectionManager::strList_Collection_ItemIcon02);
  c.processStatic("strList_Collection_ItemIcon03", &CollectionManager::strList_Collection_ItemIcon03);
  c.processStatic("intList_Collection_Reward", &CollectionManager::intList_Collection_Reward);
  c.liveInstance(&CollectionManager::instance);
}
