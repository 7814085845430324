/*
 * Runs the cat editor: it shows the saved cats, lists the owned animations by character, and
 * places, turns, withdraws or clears them. The table's row number ties everything together, as the
 * animation lists, catList and the buttons are all indexed by it. Whether a cat is in the room is
 * kept only in its saved x scale, where 0 means absent and the sign is its facing. A tap leads
 * through PlaceRow, which swaps the character's cat and saves it; carried cats are saved when the
 * editor closes. Static flags shared with MoveCat and UITouch decide whether a touch may carry a
 * cat.
 */
#include "Scripts/WitchRoom/CatManager.h"

#include <algorithm>
#include <utility>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/StartSceneManager.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/CameraZoomInOut.h"
#include "Scripts/Global/Presentation/TutorialManager.h"
#include "Scripts/Global/Progress/DailyMissionsManager.h"
#include "Scripts/WitchRoom/EditRoomManager.h"
#include "Scripts/WitchRoom/FurnitureManager.h"
#include "Scripts/WitchRoom/MoveCat.h"
#include "engine/core/Registry.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/world2d/WorldComponents.h"
#include "engine/world2d/WorldGeometry.h"

namespace {

// The new game's cat: the witch asleep on the floor, where carrying her there would leave her.
constexpr const char* kDefaultCat = "Witch_LayDown_Sleeping";
constexpr engine::Vec3 kDefaultCatPosition{1.987956f, 6.190605f, 44.69061f};
constexpr const char* kConfirmActive = "UI/btn_Confirm_Active";
constexpr const char* kConfirmInactive = "UI/btn_Confirm_Inactive";

// Tells whether slot i exists and is filled. A negative int index turns into a huge std::size_t
// and fails the range check, so -1 gives false.
template <class List>
bool has(const List& list, std::size_t i) {
  return i < list.size() && list[i];
}

// Replaces the whole colour, so a tint on the image is lost and only the alpha varies.
void setAlpha(engine::Image* image, float alpha) {
  if (image) image->color = {1.0f, 1.0f, 1.0f, alpha};
}

void showTutorial(int id) {
  if (auto* tutorials = TutorialManager::instance.get()) tutorials->SetTutorial(id);
}

// The one number behind a cat's presence and facing: 0 is not in the room, 1 is placed as drawn,
// -1 is placed and mirrored.
float savedScale(const std::string& animation) { return store().getFloat(savekey::CatScaleX(animation)); }

}  // namespace

void CatManager::awake() {
  if (!instance) instance = this;
  boolDelete = false;
  // The order matters: the lists are filled first because ShowCats walks them, and the default cat
  // is saved before ShowCats reads the save, so a new game shows it straight away.
  DataTab();
  DataCatAnimation();
  if (store().getInt(savekey::Default) == 0) SetDefaultCat();
  ShowCats();
  SetCatTouch(false);
}

void CatManager::start() {
  setActive(uiEditCat, false);
  setActive(panelCatClear, false);
  setText(textConfirm, systemText(kConfirmText));
  setText(textMessage, systemText(kClearMessageText));
  setText(textCancel, systemText(kCancelText));
  HideTabsWithoutCats();
  setActive(iconEditCat_New, store().getInt(savekey::EditCat_New) == 0);
}

// After every manager's first update, so the cat comes at the centre of the view the home
// restored, not of the one the scene was built with.
void CatManager::update() {
  if (strPlaceFromReward.empty()) return;
  // The request is emptied before it is carried out, so it runs once even when PlaceCatAnimation
  // turns it down. Left in place, it would open the editor again at every update.
  PlaceCatAnimation(std::exchange(strPlaceFromReward, {}));
}

// Carries out a placement asked for by name, as if the player had opened the editor, chosen the
// tab and tapped the button. An unknown animation, or one whose character has no tab, is dropped
// before the editor opens.
void CatManager::PlaceCatAnimation(const std::string& animation) {
  const auto row = std::find(strList_CatAnimation.begin(), strList_CatAnimation.end(), animation);
  if (row == strList_CatAnimation.end()) return;
  // This local index hides the member of the same name, which changes only in PlaceRow.
  const auto index = static_cast<std::size_t>(row - strList_CatAnimation.begin());
  const auto tab = std::find(strList_TabCategory.begin(), strList_TabCategory.end(), strList_Who[index]);
  if (tab == strList_TabCategory.end()) return;
  Btn_OpenEditCat();
  // Set after Btn_OpenEditCat, which puts tabIndex back to 0. PlaceRow relies on the tab being
  // that of the row's character.
  tabIndex = static_cast<int>(tab - strList_TabCategory.begin());
  store().setInt(savekey::CatAnimationCategory_New(strList_TabCategory[tabIndex]), 1);
  if (has(iconList_TabNew, tabIndex)) setActive(iconList_TabNew[tabIndex], false);
  SetTabBtn();
  // SetTabBtn has just brought the owned buttons into view, and a BtnCat sets interactable then,
  // so a cat already in the room stops here. The editor stays open on its tab.
  if (!has(btnList_CatAnimation, index) || !btnList_CatAnimation[index]->interactable) return;
  PlaceRow(static_cast<int>(index));
}

// Tab numbers count only the characters with haveAnimation 1, not the table's rows: flags 1, 0, 1
// make tab 0 from the first row and tab 1 from the third. Each button carries its number as its
// tag, which Btn_Tab reads back.
void CatManager::DataTab() {
  strList_TabCategory.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/NpcList")) {
    if (row["haveAnimation"].asInt() == 1) strList_TabCategory.push_back(row["npc"].asString());
  }
  for (std::size_t i = 0; i < btnList_Tab.size(); ++i) {
    if (btnList_Tab[i]) btnList_Tab[i]->gameObject().setTag(std::to_string(i));
  }
  for (std::size_t i = 0; i < strList_TabCategory.size(); ++i) {
    if (has(iconList_Tab, i)) iconList_Tab[i]->sprite = "Icon/Npc/I_" + strList_TabCategory[i];
  }
}

// Fills three lists side by side, one entry per table row, and gives each button the row number as
// its tag. The objects in catList have to follow the same row order, since nothing here matches
// them by name.
void CatManager::DataCatAnimation() {
  for (const auto& button : btnList_CatAnimation) setActive(button, false);
  strList_CatAnimation.clear();
  strList_CatImage.clear();
  strList_Who.clear();
  const CSVTable& rows = CSVReader::Read("CSV/CatAnimation");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string animation = rows[i]["image"].asString();
    strList_CatAnimation.push_back(animation);
    strList_CatImage.push_back(animation + "_0");
    strList_Who.push_back(rows[i]["who"].asString());
    // Skipped only after the lists have their entry: a row without a button must still take its
    // place, or later rows would point at the wrong cat.
    if (!has(btnList_CatAnimation, i)) continue;
    engine::Button& button = *btnList_CatAnimation[i];
    if (button.image) button.image->sprite = "Icon/CatAnimation/I_" + animation;
    // Named before it shows: the button reads its name when it comes into view.
    button.gameObject().setName(animation);
    button.gameObject().setTag(std::to_string(i));
    button.gameObject().setActive(true);
  }
}

// Gives the player each row marked default, both as an owned animation and in the collection, but
// puts only kDefaultCat in the room. It writes without looking at what is saved, so awake guards
// it with the Default flag.
void CatManager::SetDefaultCat() {
  for (const CSVRow& row : CSVReader::Read("CSV/CatAnimation")) {
    if (row["default"].asInt() != 1) continue;
    store().setInt(savekey::CatAnimation(row["image"].asString()), 1);
    store().setInt(savekey::MyCollection(row["id"].asInt()), 1);
  }
  store().setFloat(savekey::CatPositionX(kDefaultCat), kDefaultCatPosition.x);
  store().setFloat(savekey::CatPositionY(kDefaultCat), kDefaultCatPosition.y);
  store().setFloat(savekey::CatPositionZ(kDefaultCat), kDefaultCatPosition.z);
  // This scale is what puts the cat in the room; the position alone would not show it.
  store().setFloat(savekey::CatScaleX(kDefaultCat), 1.0f);
  store().setInt(savekey::CatAnimation_New(kDefaultCat), 1);
}

// Tests for unequal to 0, not above it, because a mirrored cat has a negative scale. A row past
// the end of the list counts as not in the room.
bool CatManager::InRoom(std::size_t row) const {
  return row < strList_CatAnimation.size() && savedScale(strList_CatAnimation[row]) != 0.0f;
}

// Hides every cat first, so one without a saved scale does not keep the state the scene gave it.
void CatManager::ShowCats() {
  for (const auto& cat : catList) setActive(cat, false);
  for (std::size_t i = 0; i < catList.size() && i < strList_CatAnimation.size(); ++i) {
    if (!InRoom(i) || !catList[i]) continue;
    const std::string& animation = strList_CatAnimation[i];
    engine::GameObject& cat = *catList[i];
    cat.setActive(true);
    cat.setPosition({store().getFloat(savekey::CatPositionX(animation)),
                     store().getFloat(savekey::CatPositionY(animation)),
                     store().getFloat(savekey::CatPositionZ(animation))});
    cat.transform().localScale = {savedScale(animation), 1.0f, 1.0f};
  }
}

// A tab stays if its character has at least one owned animation. Tabs are only ever hidden here
// and nothing in this class shows them again, so a character's first cat gets its tab when the
// scene next starts.
void CatManager::HideTabsWithoutCats() {
  for (std::size_t t = 0; t < btnList_Tab.size() && t < strList_TabCategory.size(); ++t) {
    bool owns = false;
    for (std::size_t i = 0; i < strList_Who.size(); ++i) {
      if (strList_Who[i] == strList_TabCategory[t] &&
          store().getInt(savekey::CatAnimation(strList_CatAnimation[i])) > 0) {
        owns = true;
      }
    }
    if (!owns) setActive(btnList_Tab[t], false);
  }
}

// Cats take touches only in their own editor: elsewhere a cat in front of a piece of furniture
// would keep the furniture editor from picking the piece up.
// The furniture, see-through meanwhile, gives way the other way round: a cat asleep behind a
// bookcase can still be picked up.
void CatManager::SetCatTouch(bool touchable) {
  const auto setTouch = [](const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const auto& o : objects) {
      if (auto* area = o ? o->getComponent<engine::TouchArea>() : nullptr) area->enabled = on;
    }
  };
  setTouch(catList, touchable);
  if (auto* room = FurnitureManager::instance.get()) setTouch(room->furnitureList, !touchable);
}

// Opens on the first tab with the list in view. SetInventory(true, false) overrides the carrying
// allowed in the first line, so cats can be dragged only once the list is closed.
void CatManager::Btn_OpenEditCat() {
  MoveCat::boolCanMoveCat = true;
  SetCatTouch(true);
  setActive(iconEditCat_New, false);
  store().setInt(savekey::EditCat_New, 1);
  if (auto* room = FurnitureManager::instance.get()) {
    room->FurnitureColorA_Transparency();
    room->HideIconSelectedFurniture();
  }
  if (auto* editor = EditRoomManager::instance.get()) editor->HideOrShowUI(false);
  setActive(uiEditCat, true);
  SetInventory(true, false);
  SetCategory_New();
  tabIndex = 0;
  SetTabBtn();
  if (auto* missions = DailyMissionsManager::instance.get()) missions->SaveDailyMission("TodayCatAnimation");
  showTutorial(kEditorHint);
}

// Ends carrying, gives touches back to the furniture and drops the selection. The list may still
// be open at this point, so boolUIOn is cleared here as well.
void CatManager::Btn_CloseEditCat() {
  MoveCat::boolCanMoveCat = false;
  SetCatTouch(false);
  boolDelete = false;
  if (auto* room = FurnitureManager::instance.get()) room->FurnitureColorA_Opacity();
  HideSelection();
  if (auto* editor = EditRoomManager::instance.get()) editor->HideOrShowUI(true);
  setActive(uiEditCat, false);
  UITouch::boolUIOn = false;
  // Dragged cats are written to the save here, read from where their objects now stand.
  SaveCatPos();
}

void CatManager::SaveCatPos() {
  for (std::size_t i = 0; i < catList.size() && i < strList_CatAnimation.size(); ++i) {
    // Absent cats must be skipped: their objects still have a scale such as 1, and saving it would
    // turn the stored 0 into a placed cat.
    if (!InRoom(i) || !catList[i]) continue;
    const std::string& animation = strList_CatAnimation[i];
    const engine::GameObject& cat = *catList[i];
    const engine::Vec3 at = cat.position();
    store().setFloat(savekey::CatPositionX(animation), at.x);
    store().setFloat(savekey::CatPositionY(animation), at.y);
    store().setFloat(savekey::CatPositionZ(animation), at.z);
    store().setFloat(savekey::CatScaleX(animation), cat.transform().localScale.x);
  }
}

// Switches the list and its two buttons together with the touch flags. (true, false) shows the
// list, marks the UI as on and stops carrying; (false, true) puts the list away and lets cats be
// carried. Callers pass opposite values.
void CatManager::SetInventory(bool boolImage, bool boolShowBtn) {
  setActive(imageInventory, boolImage);
  setActive(btnHideInventory, boolImage);
  setActive(btnShowInventory, boolShowBtn);
  UITouch::boolUIOn = boolImage;
  MoveCat::boolCanMoveCat = boolShowBtn;
}

void CatManager::Btn_ShowInventory() { SetInventory(true, false); }

void CatManager::Btn_HideInventory() {
  SetInventory(false, true);
  showTutorial(kListClosedHint);
}

void CatManager::Btn_Tab() {
  const engine::GameObject* tapped = engine::tappedElement();
  if (!tapped) return;
  const int tab = tagIndex(*tapped);
  // Buttons beyond the last character also have a number as tag, so the range is checked before
  // the tab changes.
  if (tab < 0 || static_cast<std::size_t>(tab) >= strList_TabCategory.size()) return;
  tabIndex = tab;
  store().setInt(savekey::CatAnimationCategory_New(strList_TabCategory[tabIndex]), 1);
  if (has(iconList_TabNew, tabIndex)) setActive(iconList_TabNew[tabIndex], false);
  SetTabBtn();
}

// Shows the owned animations of the character in tabIndex. Hiding all buttons first also makes the
// shown ones run BtnCat::onEnable again, which refreshes their marks from the save.
void CatManager::SetTabBtn() {
  for (const auto& button : btnList_CatAnimation) setActive(button, false);
  for (const auto& tab : btnList_Tab) {
    // The tab's own picture is its highlight: alpha 0 for all, then 1 for the chosen one.
    if (tab) setAlpha(tab->image.get(), 0.0f);
  }
  if (has(btnList_Tab, tabIndex)) setAlpha(btnList_Tab[tabIndex]->image.get(), 1.0f);
  if (static_cast<std::size_t>(tabIndex) >= strList_TabCategory.size()) return;
  const std::string& who = strList_TabCategory[tabIndex];
  for (std::size_t i = 0; i < btnList_CatAnimation.size() && i < strList_Who.size(); ++i) {
    if (strList_Who[i] == who && store().getInt(savekey::CatAnimation(strList_CatAnimation[i])) != 0) {
      setActive(btnList_CatAnimation[i], true);
    }
  }
}

// Marks each character whose tab has not been opened yet. Btn_Tab and PlaceCatAnimation store the
// 1 that takes the mark away for good.
void CatManager::SetCategory_New() {
  for (const auto& mark : iconList_TabNew) setActive(mark, false);
  for (std::size_t i = 0; i < iconList_TabNew.size() && i < strList_TabCategory.size(); ++i) {
    if (store().getInt(savekey::CatAnimationCategory_New(strList_TabCategory[i])) == 0) {
      setActive(iconList_TabNew[i], true);
    }
  }
  // The witch's own tab is where the editor opens: its mark would never be news.
  if (!iconList_TabNew.empty()) setActive(iconList_TabNew.front(), false);
}

void CatManager::Btn_CatAnimation() {
  const engine::GameObject* tapped = engine::tappedElement();
  if (tapped) PlaceRow(tagIndex(*tapped));
}

// Puts the row's cat in the room in place of the character's present one. With the old cat at (3,
// 4) and scale -1, posCat and scaleCat take those values, the old scale is deleted, and the new
// cat is shown and saved at (3, 4) with -1. The row must belong to the character of tabIndex,
// because the old cat is looked for by tab and removed by the row's character.
void CatManager::PlaceRow(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= strList_CatAnimation.size() ||
      static_cast<std::size_t>(tabIndex) >= strList_TabCategory.size()) {
    return;
  }
  // Another animation of this character in the room gives up its place and facing, and the
  // view goes to it; a character with nobody in the room starts at the view's centre.
  bool found = false;
  for (std::size_t j = 0; j < strList_Who.size(); ++j) {
    if (strList_Who[j] != strList_TabCategory[tabIndex] || !InRoom(j) || !has(catList, j)) continue;
    found = true;
    posCat = catList[j]->position();
    scaleCat = savedScale(strList_CatAnimation[j]);
    if (mainCam) {
      // Only x and y follow the cat; the camera keeps its own depth.
      engine::Vec3 to{posCat.x, posCat.y, mainCam->position().z};
      // A cat carried to the view's edge may stand beyond where the view can pan: the view goes
      // as near it as it can, so the player can still drag it afterwards.
      if (const auto* zoom = mainCam->getComponent<CameraZoomInOut>()) to = zoom->Inside(to);
      mainCam->setPosition(to);
    }
  }
  if (!found) {
    const engine::Vec3 eye = mainCam ? mainCam->position() : engine::Vec3{};
    posCat = {eye.x, eye.y, kFreshCatZ};
    scaleCat = 1.0f;
  }
  if (auto* room = FurnitureManager::instance.get()) room->HideIconSelectedFurniture();
  index = row;
  catImageName = strList_CatImage[index];
  // Must come after the loop that copied place and facing, since it deletes the scale they were
  // read from. It clears every row of the character, the chosen one too, which is saved again
  // below; this keeps each character to one cat in the room.
  for (std::size_t j = 0; j < strList_Who.size(); ++j) {
    if (strList_Who[j] != strList_Who[index]) continue;
    if (has(catList, j)) setActive(catList[j], false);
    store().deleteKey(savekey::CatScaleX(strList_CatAnimation[j]));
  }
  const std::string& animation = strList_CatAnimation[index];
  if (!has(catList, index)) return;
  engine::GameObject& cat = *catList[index];
  cat.setPosition(posCat);
  cat.transform().localScale = {scaleCat, 1.0f, 1.0f};
  cat.setActive(true);
  store().setFloat(savekey::CatScaleX(animation), scaleCat);
  const engine::Vec3 at = cat.position();
  store().setFloat(savekey::CatPositionX(animation), at.x);
  store().setFloat(savekey::CatPositionY(animation), at.y);
  store().setFloat(savekey::CatPositionZ(animation), at.z);
  store().setInt(savekey::CatAnimation_New(animation), 1);
  Btn_HideInventory();
  // From here CatRotate and CatWithdraw act on the cat named in catImageName; without this flag
  // they do nothing.
  boolDelete = true;
  if (auto* room = FurnitureManager::instance.get()) {
    if (const auto* sprite = cat.getComponent<engine::SpriteRenderer>()) {
      const engine::Rect bounds = engine::spriteBounds(*sprite);
      // The bounds are in world units and the guide is given pixels: a sprite 2 units wide gives 2
      // * kPixelsPerUnit.
      room->ShowFocusGuide(bounds.width * engine::kPixelsPerUnit, bounds.height * engine::kPixelsPerUnit);
    }
  }
}

// Finds a row by picture name, which is the animation's name with "_0" added:
// "Witch_LayDown_Sleeping_0" gives the row of kDefaultCat. Returns -1 when no row has the name.
int CatManager::RowOfObject(const std::string& name) const {
  const auto it = std::find(strList_CatImage.begin(), strList_CatImage.end(), name);
  return it == strList_CatImage.end() ? -1 : static_cast<int>(it - strList_CatImage.begin());
}

void CatManager::CatRotate() {
  if (!boolDelete) return;
  const int row = RowOfObject(catImageName);
  if (row < 0) return;
  const std::string& animation = strList_CatAnimation[row];
  // Turning is a change of sign, so 1 becomes -1 and the next turn brings 1 back. It is saved at
  // once, without waiting for the editor to close.
  const float scaleX = -savedScale(animation);
  store().setFloat(savekey::CatScaleX(animation), scaleX);
  if (has(catList, row)) catList[row]->transform().localScale = {scaleX, 1.0f, 1.0f};
}

// Takes the selected cat out of the room by deleting its scale. Its position keys stay but no
// longer count: the character's next cat starts at the view's centre, because PlaceRow looks only
// at cats in the room.
void CatManager::CatWithdraw() {
  if (!boolDelete) return;
  const int row = RowOfObject(catImageName);
  if (row < 0) return;
  if (has(catList, row)) setActive(catList[row], false);
  store().deleteKey(savekey::CatScaleX(strList_CatAnimation[row]));
  UITouch::boolUIOn = false;
  HideSelection();
  boolDelete = false;
  // The list is closed and opened again because a BtnCat reads the save only when enabled; one
  // left in view would still show the cat as placed. SetInventory comes last, so the list ends up
  // open and carrying off.
  Btn_HideInventory();
  SetInventory(true, false);
}

// Counts the placed cats by their saved scale, and lets the player confirm only if there is at
// least one. Carrying stops while the window is open.
void CatManager::Btn_OpenCheckCatClear() {
  int placed = 0;
  for (std::size_t i = 0; i < strList_CatAnimation.size(); ++i) {
    if (InRoom(i)) ++placed;
  }
  const bool anything = placed > 0;
  if (btnConfirm) {
    if (btnConfirm->image) btnConfirm->image->sprite = anything ? kConfirmActive : kConfirmInactive;
    btnConfirm->interactable = anything;
  }
  // An empty room's request has nothing to confirm, and its cancel button is then the only way
  // out of the window: without it the player would be shut in for good.
  setActive(btnCancel, true);
  setActive(panelCatClear, true);
  MoveCat::boolCanMoveCat = false;
}

void CatManager::Btn_CloseCheckCatClear() {
  setActive(panelCatClear, false);
  MoveCat::boolCanMoveCat = true;
}

// Takes all cats out by deleting their scales, whether they were placed or not. The last call must
// stay last: closing the window and hiding the list both allow carrying, and SetInventory(true,
// false) ends it again with the list open.
void CatManager::Btn_ConfirmCatClear() {
  for (std::size_t i = 0; i < catList.size() && i < strList_CatAnimation.size(); ++i) {
    setActive(catList[i], false);
    store().deleteKey(savekey::CatScaleX(strList_CatAnimation[i]));
  }
  HideSelection();
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOnAndOff();
  Btn_CloseCheckCatClear();
  Btn_HideInventory();
  SetInventory(true, false);
}

// Works on the group's object alone: the cats' own active states and their saved scales stay as
// they are, so Btn_CatGroup_Hide removes nobody from the room.
void CatManager::Btn_CatGroup_Show() {
  setActive(catGroup, true);
  setActive(btnCatGroup_Hide, true);
  setActive(btnCatGroup_Show, false);
}

void CatManager::Btn_CatGroup_Hide() {
  setActive(catGroup, false);
  setActive(btnCatGroup_Hide, false);
  setActive(btnCatGroup_Show, true);
}

void CatManager::CatColorA_Transparency() { SetCatColor(kTransparentAlpha); }

void CatManager::CatColorA_Opacity() { SetCatColor(1.0f); }

// Colours hidden cats too, so one placed later appears with the same alpha as the rest. The
// sprite's whole colour is replaced by white.
void CatManager::SetCatColor(float alpha) {
  for (const auto& cat : catList) {
    if (auto* sprite = cat ? cat->getComponent<engine::SpriteRenderer>() : nullptr) {
      sprite->color = {1.0f, 1.0f, 1.0f, alpha};
    }
  }
}

// Stops carrying while a button is held, so the press does not also drag a cat. Down and up must
// come in pairs: a second down before the up would remember false, and the up would then leave
// carrying off.
void CatManager::BtnPointerDown() {
  canMoveBeforePress_ = MoveCat::boolCanMoveCat;
  MoveCat::boolCanMoveCat = false;
}

// The button's own tap runs after this and may change it again (closing the editor ends all
// carrying; the clear confirmation stops it while it is open).
void CatManager::BtnPointerUp() { MoveCat::boolCanMoveCat = canMoveBeforePress_; }

// Cats have no selection marks of their own and use the furniture's, so this goes through
// FurnitureManager. It leaves boolDelete alone.
void CatManager::HideSelection() {
  if (auto* room = FurnitureManager::instance.get()) {
    room->HideIconSelectedFurniture();
    room->HideFocusGuide();
  }
}

// The strings are separate from the C++ names, so renaming a member does not rename its entry. The
// three static values belong to the class, not to one instance, so they outlast the object.
ENGINE_CLASS(CatManager) {
  c.field("mainCam", &CatManager::mainCam);
  c.field("uiEditCat", &CatManager::uiEditCat);
  c.field("imageInventory", &CatManager::imageInventory);
  c.field("btnShowInventory", &CatManager::btnShowInventory);
  c.field("btnHideInventory", &CatManager::btnHideInventory);
  c.field("catGroup", &CatManager::catGroup);
  c.field("btnCatGroup_Hide", &CatManager::btnCatGroup_Hide);
  c.field("btnCatGroup_Show", &CatManager::btnCatGroup_Show);
  c.field("catList", &CatManager::catList);
  c.field("btnList_CatAnimation", &CatManager::btnList_CatAnimation);
  c.field("btnList_Tab", &CatManager::btnList_Tab);
  c.field("iconList_Tab", &CatManager::iconList_Tab);
  c.field("iconList_TabNew", &CatManager::iconList_TabNew);
  c.field("panelCatClear", &CatManager::panelCatClear);
  c.field("btnConfirm", &CatManager::btnConfirm);
  c.field("textConfirm", &CatManager::textConfirm);
  c.field("textMessage", &CatManager::textMessage);
  c.field("btnCancel", &CatManager::btnCancel);
  c.field("textCancel", &CatManager::textCancel);
  c.field("iconEditCat_New", &CatManager::iconEditCat_New);
  c.field("index", &CatManager::index);
  c.field("tabIndex", &CatManager::tabIndex);
  c.field("scaleCat", &CatManager::scaleCat);
  c.handler("Btn_OpenEditCat", &CatManager::Btn_OpenEditCat);
  c.handler("Btn_CloseEditCat", &CatManager::Btn_CloseEditCat);
  c.handler("Btn_Tab", &CatManager::Btn_Tab);
  c.handler("Btn_CatAnimation", &CatManager::Btn_CatAnimation);
  c.handler("CatWithdraw", &CatManager::CatWithdraw);
  c.handler("CatRotate", &CatManager::CatRotate);
  c.handler("Btn_OpenCheckCatClear", &CatManager::Btn_OpenCheckCatClear);
  c.handler("Btn_CloseCheckCatClear", &CatManager::Btn_CloseCheckCatClear);
  c.handler("Btn_ConfirmCatClear", &CatManager::Btn_ConfirmCatClear);
  c.handler("Btn_ShowInventory", &CatManager::Btn_ShowInventory);
  c.handler("Btn_HideInventory", &CatManager::Btn_HideInventory);
  c.handler("Btn_CatGroup_Show", &CatManager::Btn_CatGroup_Show);
  c.handler("Btn_CatGroup_Hide", &CatManager::Btn_CatGroup_Hide);
  c.handler("CatColorA_Transparency", &CatManager::CatColorA_Transparency);
  c.handler("CatColorA_Opacity", &CatManager::CatColorA_Opacity);
  c.handler("BtnPointerDown", &CatManager::BtnPointerDown);
  c.handler("BtnPointerUp", &CatManager::BtnPointerUp);
  c.staticValue("catImageName", &CatManager::catImageName);
  c.staticValue("boolDelete", &CatManager::boolDelete);
  c.staticValue("strPlaceFromReward", &CatManager::strPlaceFromReward);
  c.liveInstance(&CatManager::instance);
}
