/*
 * Loads the friends and their level table, opens and closes the book, and puts a mark on the
 * menu's book button when a friend is new. Waking fills the static lists that the FriendsBookList
 * rows read and tags each row with its position; start then hides the panel and sets the texts.
 * Opening shows the panel and its rows, raises both touch gates and marks new friends as seen, and
 * closing lowers the gates again.
 */
#include "Scripts/Global/Town/FriendsBookManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/MenuManager.h"
#include "Scripts/Global/Progress/DailyMissionsManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "engine/core/Registry.h"

namespace {

constexpr int kDescriptionText = 701;
constexpr int kVisitText = 210;

// The mark sits on the menu's book button: with the button out of sight (the pub not open yet,
// or a room that closes the menu bar) there is nothing for it to mark.
bool bookButtonShown() {
  const MenuManager* menu = MenuManager::instance.get();
  if (!menu) return false;
  for (const auto& button : menu->btnList_Menu) {
    // The button's own flag is not enough: a hidden parent, such as a closed menu bar, also counts
    // as out of sight.
    if (button && button->name() == "btnFriendsBook") return button->activeInHierarchy();
  }
  return false;
}

}  // namespace

void FriendsBookManager::awake() {
  if (!instance) instance = this;
  // A daily mission's Go for the friends' rooms opens this book over the place the player is in.
  DailyMissionsManager::openFriendsBook = [] {
    // The instance is looked up when the callback runs, not captured here, so a call with no live
    // book does nothing.
    if (auto* book = instance.get()) book->Btn_OpenFriendsBook();
  };
  // The language comes first because DataNpc builds its name column from it, and SetNpcLevel needs
  // the list DataNpc fills.
  strLanguage = SavedLanguage();
  DataNpc();
  SetNpcLevel();
  SetLevelTable();
  SetTag();
}

void FriendsBookManager::start() {
  setActive(panelFriendsBook, false);
  setActive(iconReward, false);
  if (auto* menu = MenuManager::instance.get()) {
    menu->GetBtnName("FriendsBook");
    setText(textTitle, MenuManager::strBtnName);
  }
  setText(textDescription, systemText(kDescriptionText));
  strVisit = systemText(kVisitText);
  startSequence(ShowNewMark());
}

void FriendsBookManager::DataNpc() {
  strList_Npc.clear();
  strList_NpcName.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/NpcList")) {
    // Skipped rows take no index: a friend listed after two other townspeople is still number 0.
    // Both lists grow together, so one index fits both.
    if (row["category"].asString() != "friend") continue;
    strList_Npc.push_back(row["npc"].asString());
    strList_NpcName.push_back(row["npcName_" + strLanguage].asString());
  }
}

void FriendsBookManager::SetNpcLevel() {
  for (const std::string& npc : strList_Npc) {
    // Only a level of 0 is raised to 1, so running this at every waking keeps earned levels.
    if (store().getInt(savekey::NpcLevel(npc)) == 0) store().setInt(savekey::NpcLevel(npc), 1);
  }
}

void FriendsBookManager::SetLevelTable() {
  intList_LevelExpTable.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/FriendsMap")) intList_LevelExpTable.push_back(row["exp"].asInt());
}

void FriendsBookManager::SetTag() {
  for (std::size_t i = 0; i < bgList_Npc.size(); ++i) {
    if (bgList_Npc[i]) bgList_Npc[i]->setTag(std::to_string(i));
  }
}

engine::Sequence FriendsBookManager::ShowNewMark() {
  co_await engine::seconds(kNewMarkSeconds);
  // Checked after the wait, so it is the button's state at that moment that counts.
  if (!bookButtonShown()) co_return;
  for (const std::string& npc : strList_Npc) {
    // 1 means new and not yet seen; one such friend is enough for the mark.
    if (store().getInt(savekey::NpcNew(npc)) == 1) {
      setActive(iconReward, true);
      break;
    }
  }
}

void FriendsBookManager::Btn_OpenFriendsBook() {
  UITouch::boolUIOn = true;
  UITouch::boolUIOnDubble = true;
  setActive(iconReward, false);
  setText(textItemCount, NumberFormat::N0(store().getInt(savekey::MyInventoryCount(toyId))));
  setActive(panelFriendsBook, true);
  // Rows switch themselves off in their awake, so they are turned on here, after the panel is
  // shown.
  for (const auto& row : bgList_Npc) setActive(row, true);
  for (const std::string& npc : strList_Npc) {
    // Moving 1 to 2 stops ShowNewMark from raising the mark for this friend again; other values
    // stay.
    if (store().getInt(savekey::NpcNew(npc)) == 1) store().setInt(savekey::NpcNew(npc), 2);
  }
}

void FriendsBookManager::Btn_CloseFriendsBook() {
  UITouch::boolUIOn = false;
  UITouch::boolUIOnDubble = false;
  setActive(panelFriendsBook, false);
}

ENGINE_CLASS(FriendsBookManager) {
  c.field("bgList_Npc", &FriendsBookManager::bgList_Npc);
  c.field("panelFriendsBook", &FriendsBookManager::panelFriendsBook);
  c.field("iconReward", &FriendsBookManager::iconReward);
  c.field("textTitle", &FriendsBookManager::textTitle);
  c.field("textDescription", &FriendsBookManager::textDescription);
  c.field("textItemCount", &FriendsBookManager::textItemCount);
  c.handler("Btn_OpenFriendsBook", &FriendsBookManager::Btn_OpenFriendsBook);
  c.handler("Btn_CloseFriendsBook", &FriendsBookManager::Btn_CloseFriendsBook);
  c.processStatic("strList_Npc", &FriendsBookManager::strList_Npc);
  c.processStatic("strList_NpcName", &FriendsBookManager::strList_NpcName);
  c.processStatic("intList_LevelExpTable", &FriendsBookManager::intList_LevelExpTable);
  c.processStatic("strVisit", &FriendsBookManager::strVisit);
  c.liveInstance(&FriendsBookManager::instance);
}
