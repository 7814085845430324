/*
 * Runs the furniture editor's list and tabs, and switches the room between picking pieces and
 * carrying them. At creation the tables become parallel vectors in row order, so one index means
 * the same row in the ids, kinds, images and list buttons. The list is redrawn by hiding its
 * buttons and showing those whose piece is owned, for all kinds or for the kind at `tabIndex`.
 * `SetInventory` couples the list to two shared flags, `MoveFurniture::boolCanMoveFurniture` and
 * `UITouch::boolUIOn`, so it has to run last where a method touches them too. Placing and saving
 * pieces is left to `BtnFurniture` and `FurnitureManager`.
 */
#include "Scripts/WitchRoom/EditRoomManager.h"

#include <utility>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/StartSceneManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/TutorialManager.h"
#include "Scripts/Global/Progress/DailyMissionsManager.h"
#include "Scripts/WitchRoom/BtnFurniture.h"
#include "Scripts/WitchRoom/CatManager.h"
#include "Scripts/WitchRoom/FurnitureManager.h"
#include "Scripts/WitchRoom/MoveFurniture.h"
#include "engine/core/Registry.h"
#include "engine/ui/ButtonEvents.h"

namespace {

// A tab's highlight shows fully, or not at all.
void setAlpha(engine::Image* image, float alpha) {
  // White leaves the picture's own colours as they are, so the alpha alone decides whether it is
  // seen.
  if (image) image->color = {1.0f, 1.0f, 1.0f, alpha};
}

void showTutorial(int id) {
  if (auto* tutorials = TutorialManager::instance.get()) tutorials->SetTutorial(id);
}

}  // namespace

// The tables are read first: `SetTag` names the buttons from the image list, and
// `SetDefaultCategory` needs the tab kinds. With either list still empty, their loops would do
// nothing.
void EditRoomManager::awake() {
  if (!instance) instance = this;
  AddAllFurnitureToIdGrop();
  DataFurnitureKind();
  SetTag();
  SetDefaultCategory();
}

// The editor hides itself before it looks for a waiting piece, because `PlaceFurniture` opens it
// again; the other way round it would close on the piece just placed.
void EditRoomManager::start() {
  gameObject().setActive(false);
  if (strPlaceFromReward.empty()) return;
  // Taking the name out empties the static, so the next time the room starts it does not place the
  // same piece again.
  const std::string piece = std::exchange(strPlaceFromReward, {});
  PlaceFurniture(piece);
}

void EditRoomManager::AddAllFurnitureToIdGrop() {
  intList_FurnitureId.clear();
  strList_FurnitureKind.clear();
  strList_FurnitureImage.clear();
  const CSVTable& rows = CSVReader::Read("CSV/Furniture");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    intList_FurnitureId.push_back(rows[i]["id"].asInt());
    strList_FurnitureKind.push_back(rows[i]["kind"].asString());
    strList_FurnitureImage.push_back(rows[i]["image"].asString());
    // `Owned` looks up the id by row, so this row's id has to be in the list already. Passing
    // false dresses the button without showing it.
    if (Owned(i)) ShowOwnedButton(i, false);
  }
}

// A listed piece wears its icon. The list is dressed when the room is created, but a piece can be
// won while the room stays open (crafted from the menu, placed from the reward window), so every
// button takes its picture again as it is shown: an owned piece never shows as a blank tile.
void EditRoomManager::ShowOwnedButton(std::size_t i, bool show) {
  // The table and the scene's button list may differ in length; a row without a button or an image
  // is passed over.
  if (i >= btnList_Furniture.size() || i >= strList_FurnitureImage.size() || !btnList_Furniture[i]) return;
  if (btnList_Furniture[i]->image)
    btnList_Furniture[i]->image->sprite = "Icon/Furniture/I_" + strList_FurnitureImage[i];
  // False does not hide the button, it leaves it as it was; hiding is done beforehand by
  // `HideOrShowList`.
  if (show) setActive(btnList_Furniture[i], true);
}

void EditRoomManager::DataFurnitureKind() {
  strList_Tab.clear();
  const CSVTable& rows = CSVReader::Read("CSV/FurnitureKind");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    strList_Tab.push_back(rows[i]["kind"].asString());
    if (i < iconList_Tab.size() && iconList_Tab[i]) iconList_Tab[i]->sprite = "UI/btn_Tab_" + strList_Tab[i];
  }
}

// Gives the buttons the identities that are looked up later: `PlaceFurniture` finds a list button
// by its image name, and `Btn_TabFurniture` reads a tab's row from its tag. The third tab, for
// example, is tagged "2" and selects `strList_Tab[2]`.
void EditRoomManager::SetTag() {
  for (std::size_t i = 0; i < btnList_Furniture.size() && i < strList_FurnitureImage.size(); ++i) {
    if (btnList_Furniture[i]) btnList_Furniture[i]->gameObject().setName(strList_FurnitureImage[i]);
  }
  for (std::size_t i = 0; i < btnList_Tab.size(); ++i) {
    if (btnList_Tab[i]) btnList_Tab[i]->gameObject().setTag(std::to_string(i));
  }
}

// In a new game the categories with a mark are saved as 1, already seen, so `SetCategory_New`
// shows no marks at the first opening. `FurnitureManager::start` sets the flag tested here, which
// is why this is done at creation.
void EditRoomManager::SetDefaultCategory() {
  if (store().getInt(savekey::Default) != 0) return;
  for (std::size_t i = 0; i < iconList_TabNew.size() && i < strList_Tab.size(); ++i) {
    store().setInt(savekey::FurnitureCategory_New(strList_Tab[i]), 1);
  }
}

// A row beyond the table counts as not owned, so callers may pass a button's index without
// checking it.
bool EditRoomManager::Owned(std::size_t row) const {
  return row < intList_FurnitureId.size() && store().getInt(savekey::MyCollection(intList_FurnitureId[row])) > 0;
}

// `SetInventory(true, false)` decides the state the editor opens in: list shown, pieces still. The
// object is made active first, since `PlaceFurniture` relies on the buttons being active in the
// hierarchy when this returns.
void EditRoomManager::OpenEditRoom() {
  gameObject().setActive(true);
  MoveFurniture::boolCanMoveFurniture = true;
  // Saved so that `FurnitureManager::SetEditRoom_New` keeps the mark hidden the next time the room
  // is created; the call below hides the one on screen now.
  store().setInt(savekey::EditRoom_New, 1);
  if (auto* room = FurnitureManager::instance.get()) room->HideIcon_EditRoom_New();
  if (auto* missions = DailyMissionsManager::instance.get()) missions->SaveDailyMission("TodayFurniture");
  HideOrShowUI(false);
  SetInventory(true, false);
  Btn_TabAll();
  SetCategory_New();
  showTutorial(kEditorHint);
  if (auto* room = FurnitureManager::instance.get()) room->HideIconSelectedFurniture();
  // Cats hidden from the room come back while it is furnished, so nothing is put where one sleeps.
  if (auto* cats = CatManager::instance.get()) cats->Btn_CatGroup_Show();
}

// Carried positions reach the save here, read from the objects themselves. Clearing `boolDelete`
// ends the selection, so flip and withdraw do nothing until another piece is chosen.
void EditRoomManager::CloseEditRoom() {
  MoveFurniture::boolCanMoveFurniture = false;
  FurnitureManager::boolDelete = false;
  if (auto* room = FurnitureManager::instance.get()) {
    room->SaveFurniturePos();
    room->HideIconSelectedFurniture();
    room->HideFocusGuide();
  }
  HideOrShowUI(true);
  // The editor can be closed with its list open, which leaves this flag true; it is cleared here
  // for the room.
  UITouch::boolUIOn = false;
  gameObject().setActive(false);
}

// Used in two states: (true, false) shows the list and stops carrying, (false, true) leaves just
// the button that reopens it and allows carrying. The flags follow the arguments, so any caller
// wanting other values must set them afterwards.
void EditRoomManager::SetInventory(bool boolImage, bool boolShowBtn) {
  setActive(imageInventory, boolImage);
  setActive(btnHideInventory, boolImage);
  setActive(btnShowInventory, boolShowBtn);
  MoveFurniture::boolCanMoveFurniture = boolShowBtn;
  UITouch::boolUIOn = boolImage;
}

void EditRoomManager::Btn_ShowInventory() { SetInventory(true, false); }

void EditRoomManager::Btn_HideInventory() {
  SetInventory(false, true);
  showTutorial(kListClosedHint);
}

// `tabIndex` is left alone here, so it still names the category tapped last and does not tell
// whether the all tab is showing.
void EditRoomManager::Btn_TabAll() {
  SetTabBtnHide();
  setAlpha(bg_TabAll.get(), 1.0f);
  HideOrShowList(btnList_Furniture, false);
  for (std::size_t i = 0; i < btnList_Furniture.size(); ++i) {
    if (Owned(i)) ShowOwnedButton(i, true);
  }
}

void EditRoomManager::Btn_TabFurniture() {
  const engine::GameObject* tapped = engine::tappedElement();
  if (!tapped) return;
  const int index = tagIndex(*tapped);
  // `SetTabBtn` and `ShowInventory` index by `tabIndex` without testing it against the kinds, so a
  // tag outside the table is turned away before it is stored.
  if (index < 0 || static_cast<std::size_t>(index) >= strList_Tab.size()) return;
  tabIndex = index;
  store().setInt(savekey::FurnitureCategory_New(strList_Tab[tabIndex]), 1);
  if (static_cast<std::size_t>(tabIndex) < iconList_TabNew.size()) setActive(iconList_TabNew[tabIndex], false);
  SetTabBtn();
}

void EditRoomManager::SetTabBtn() {
  HideOrShowList(btnList_Furniture, false);
  SetTabBtnHide();
  setAlpha(bg_TabAll.get(), 0.0f);
  if (static_cast<std::size_t>(tabIndex) < btnList_Tab.size() && btnList_Tab[tabIndex]) {
    setAlpha(btnList_Tab[tabIndex]->image.get(), 1.0f);
  }
  // The scroll offset belongs to the shared list, so without this a new tab would open at the
  // previous one's position.
  SetRectPosition();
  ShowInventory();
}

void EditRoomManager::SetTabBtnHide() {
  for (const auto& tab : btnList_Tab) {
    if (tab) setAlpha(tab->image.get(), 0.0f);
  }
}

// Adds buttons and hides none; `SetTabBtn` has to clear the list first or the pieces of the last
// tab would stay among these.
void EditRoomManager::ShowInventory() {
  for (std::size_t i = 0; i < btnList_Furniture.size() && i < strList_FurnitureKind.size(); ++i) {
    if (strList_FurnitureKind[i] == strList_Tab[tabIndex] && Owned(i)) ShowOwnedButton(i, true);
  }
}

// A saved 0 means the category has not been looked at. `Btn_TabFurniture` stores 1 on a tap, while
// the all tab leaves the marks standing.
void EditRoomManager::SetCategory_New() {
  for (const auto& mark : iconList_TabNew) setActive(mark, false);
  for (std::size_t i = 0; i < iconList_TabNew.size() && i < strList_Tab.size(); ++i) {
    if (store().getInt(savekey::FurnitureCategory_New(strList_Tab[i])) == 0) setActive(iconList_TabNew[i], true);
  }
}

void EditRoomManager::SetRectPosition() {
  if (!scrollContents_Furniture || !scrollContents_Furniture->rect()) return;
  scrollContents_Furniture->rect()->anchoredPosition.y = 0.0f;
}

// Each press needs its own release: a second press in between would remember the false set by the
// first, and letting go would then keep the pieces still.
void EditRoomManager::BtnPointerDown() {
  canMoveBeforePress_ = MoveFurniture::boolCanMoveFurniture;
  MoveFurniture::boolCanMoveFurniture = false;
}

void EditRoomManager::BtnPointerUp() { MoveFurniture::boolCanMoveFurniture = canMoveBeforePress_; }

void EditRoomManager::HideOrShowUI(bool active) {
  setActive(uiMyCoin, active);
  setActive(uiRoom, active);
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOnAndOff();
}

void EditRoomManager::HideOrShowList(const std::vector<engine::Ref<engine::Button>>& objects, bool active) {
  for (const auto& o : objects) setActive(o, active);
}

// `OpenEditRoom` ends on the all tab, where owned pieces have active buttons. The test on
// `activeInHierarchy` therefore drops a piece that is not owned, and the editor simply stays open.
// A button that cannot be pressed places nothing either, as with a tap.
void EditRoomManager::PlaceFurniture(const std::string& image) {
  OpenEditRoom();
  for (const auto& button : btnList_Furniture) {
    if (!button || button->gameObject().name() != image || !button->gameObject().activeInHierarchy()) continue;
    if (!button->interactable) return;
    if (auto* piece = button->gameObject().getComponent<BtnFurniture>()) piece->Btn_ShowFurniture();
    return;
  }
}

// The names are plain strings, so renaming a member does not carry over to them. The row lists
// built in `awake` are not registered, as they are read again from the tables.
ENGINE_CLASS(EditRoomManager) {
  c.field("uiMyCoin", &EditRoomManager::uiMyCoin);
  c.field("uiRoom", &EditRoomManager::uiRoom);
  c.field("mainCam", &EditRoomManager::mainCam);
  c.field("bg_TabAll", &EditRoomManager::bg_TabAll);
  c.field("btnList_Tab", &EditRoomManager::btnList_Tab);
  c.field("iconList_Tab", &EditRoomManager::iconList_Tab);
  c.field("iconList_TabNew", &EditRoomManager::iconList_TabNew);
  c.field("btnList_Furniture", &EditRoomManager::btnList_Furniture);
  c.field("imageInventory", &EditRoomManager::imageInventory);
  c.field("btnShowInventory", &EditRoomManager::btnShowInventory);
  c.field("btnHideInventory", &EditRoomManager::btnHideInventory);
  c.field("scrollContents_Furniture", &EditRoomManager::scrollContents_Furniture);
  c.field("tabIndex", &EditRoomManager::tabIndex);
  c.handler("OpenEditRoom", &EditRoomManager::OpenEditRoom);
  c.handler("CloseEditRoom", &EditRoomManager::CloseEditRoom);
  c.handler("Btn_ShowInventory", &EditRoomManager::Btn_ShowInventory);
  c.handler("Btn_HideInventory", &EditRoomManager::Btn_HideInventory);
  c.handler("Btn_TabAll", &EditRoomManager::Btn_TabAll);
  c.handler("Btn_TabFurniture", &EditRoomManager::Btn_TabFurniture);
  c.handler("BtnPointerDown", &EditRoomManager::BtnPointerDown);
  c.handler("BtnPointerUp", &EditRoomManager::BtnPointerUp);
  c.staticValue("strPlaceFromReward", &EditRoomManager::strPlaceFromReward);
  c.liveInstance(&EditRoomManager::instance);
}
