/*
 * Restores the witch's home from the save and runs the buttons that enlarge it, dress it and reset
 * it. awake reads the skin and spot tables and gives a new game its defaults, and start then puts
 * the saved view, skins and level on screen, so the tables must be filled first. Row numbers tie
 * everything together: a button's tag, its table row and its entry in the scene lists share one
 * index. Changes go to the store as they happen, and the display methods read level and counts
 * back from it. UITouch::boolUIOn is raised while a panel or a spot is open and lowered on
 * closing.
 */
#include "Scripts/WitchRoom/HomeManager.h"

#include <algorithm>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/StartSceneManager.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/CameraZoomInOut.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/WitchRoom/EditRoomManager.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/world2d/SpriteSizes.h"
#include "engine/world2d/WorldComponents.h"

namespace {

constexpr const char* kFloor = "Floor";
constexpr const char* kWall = "Wall";
constexpr const char* kDefaultFloor = "Floor01";
constexpr const char* kDefaultWall = "Wall01";
constexpr const char* kConfirmActive = "UI/btn_Confirm_Active";
constexpr const char* kConfirmInactive = "UI/btn_Confirm_Inactive";
constexpr const char* kCheckActive = "UI/btn_smallCheck_Active";
constexpr const char* kCheckInactive = "UI/btn_smallCheck_Inactive";
constexpr const char* kAffordable = "<color=#E7E1D2>";
constexpr const char* kUnaffordable = "<color=#aeaeae>";

// True only for an index inside the list whose entry is itself set, so one test covers -1, a list
// shorter than the table and an empty reference. In a list of ids, an id of 0 counts as not set.
template <class List>
bool has(const List& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() && list[index];
}

// Changes picture and interactability together so that a greyed button is also one that can't be
// pressed. A button without an image still gets its interactable state.
void setButton(const engine::Ref<engine::Button>& button, const char* sprite, bool interactable) {
  if (!button) return;
  if (button->image) button->image->sprite = sprite;
  button->interactable = interactable;
}

// Changes the picture alone. The spot editor's confirm button uses this: it stays pressable while
// it looks inactive, because the player may leave a spot without changing its skin.
void setButtonImage(const engine::Ref<engine::Button>& button, const char* sprite) {
  if (button && button->image) button->image->sprite = sprite;
}

// Row number of the element just tapped, read from the tag awake gave it; -1 when nothing was
// tapped. Handlers must check the range before using it.
int tappedIndex() {
  const engine::GameObject* tapped = engine::tappedElement();
  return tapped ? tagIndex(*tapped) : -1;
}

// Copies of a skin still free to place; those on spots have already been subtracted. A negative
// saved value reads as 0.
int skinCount(int id) { return SavedClamped(savekey::RoomSkinCount(id), 0); }

}  // namespace

// Tags first, then tables, then new-game defaults, then icons. SetDefaultHomeSopt walks the spot
// list filled here, and SetShowIcon reads the ownership that GetDefaultRoomskin writes, so neither
// can move up.
void HomeManager::awake() {
  for (std::size_t i = 0; i < btnList_RoomSkin.size(); ++i) {
    if (btnList_RoomSkin[i]) btnList_RoomSkin[i]->gameObject().setTag(std::to_string(i));
  }
  for (std::size_t i = 0; i < btnList_SelectHomeSpot.size(); ++i) {
    if (btnList_SelectHomeSpot[i]) btnList_SelectHomeSpot[i]->gameObject().setTag(std::to_string(i));
  }
  for (std::size_t i = 0; i < textureList_RoomSkin.size(); ++i) {
    if (textureList_RoomSkin[i]) textureList_RoomSkin[i]->setTag(std::to_string(i));
  }
  // The three skin lists are cleared and grow together, one entry per row, so an index valid in
  // one is valid in the others, and running awake again does not double the rows.
  intList_RoomSkinId.clear();
  strList_RoomSkinKind.clear();
  strList_RoomSkinImage.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/RoomSkin")) {
    intList_RoomSkinId.push_back(row["id"].asInt());
    strList_RoomSkinKind.push_back(row["kind"].asString());
    strList_RoomSkinImage.push_back(row["image"].asString());
  }
  strList_HomeSpot.clear();
  intList_HomeSpotLevel.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/HomeSpot")) {
    strList_HomeSpot.push_back(row["kind"].asString());
    intList_HomeSpotLevel.push_back(row["level"].asInt());
  }
  // A zero here marks a new game. This class only reads the flag and does not set it.
  if (store().getInt(savekey::Default) == 0) {
    GetDefaultRoomskin();
    SetDefaultHomeSopt();
  }
  SetShowIcon();
}

void HomeManager::start() {
  // The main menu stays: here it is the room's only way to the map, the bag and the other places.
  setActive(panelHomeExpand, false);
  setActive(uiEditHome, false);
  setActive(uiSelectRoomSkin, false);
  setActive(btnConfirm, false);
  // Without this, update would find the scene's own camera differing from the saved view and store
  // it over the player's.
  LoadMainCam();
  LoadHomeSpot();
  strConfirm = systemText(kConfirmText);
  setText(textDescription, systemText(kExpandDescriptionText));
  SetIconEditHome_New();
  setActive(panelHomeClear, false);
}

// Exact float comparison works here because SaveMainCam stores the very values compared, so a
// resting camera is written once and then left alone. The view Btn_HomeSpot moves to is saved in
// the same way.
void HomeManager::update() {
  // A pan or zoom has ended once nothing holds the screen; a view still being dragged waits.
  const engine::Camera* cam = camera();
  if (!cam || world().input().pointerHeld()) return;
  const engine::Vec3 at = cam->gameObject().position();
  if (at.x != store().getFloat(savekey::MainCamPosX) || at.y != store().getFloat(savekey::MainCamPosY) ||
      cam->orthographicSize != store().getFloat(savekey::MainCamSize)) {
    SaveMainCam();
  }
}

engine::Camera* HomeManager::camera() const { return mainCam ? mainCam->getComponent<engine::Camera>() : nullptr; }

// Both the restored view and a spot's view pass through here, so each is brought inside the pan
// limits when the camera has a CameraZoomInOut. Without that component the position is used as
// given.
void HomeManager::MoveCamera(engine::Vec3 position, float size) {
  if (!mainCam) return;
  if (const auto* zoom = mainCam->getComponent<CameraZoomInOut>()) position = zoom->Inside(position);
  mainCam->setPosition(position);
  if (auto* cam = camera()) cam->orthographicSize = size;
}

void HomeManager::SaveMainCam() {
  const engine::Camera* cam = camera();
  if (!cam) return;
  const engine::Vec3 at = cam->gameObject().position();
  store().setFloat(savekey::MainCamPosX, at.x);
  store().setFloat(savekey::MainCamPosY, at.y);
  store().setFloat(savekey::MainCamSize, cam->orthographicSize);
}

void HomeManager::LoadMainCam() {
  const float size = store().getFloat(savekey::MainCamSize);
  // A size of 0 means no view was saved. The position can't tell, since 0 is a valid coordinate.
  // Depth is not saved and comes from the default view.
  if (size != 0.0f) {
    MoveCamera({store().getFloat(savekey::MainCamPosX), store().getFloat(savekey::MainCamPosY), kDefaultCamPosition.z},
               size);
  } else {
    MoveCamera(kDefaultCamPosition, kDefaultCamSize);
  }
}

int HomeManager::HomeLevel() { return SavedClamped(savekey::MyHomeLevel, 0, myHomeMaxLevel); }

// A spot with no saved skin keeps the sprite the scene gave it. A saved "Floor01" loads
// "RoomSkin/Floor01". Sprites are set on spots not yet open too; SetMyLevelHome then decides which
// are shown.
void HomeManager::LoadHomeSpot() {
  for (std::size_t i = 0; i < textureList_RoomSkin.size(); ++i) {
    const std::string key = savekey::HomeSpot(static_cast<int>(i));
    if (!store().hasKey(key) || !textureList_RoomSkin[i]) continue;
    if (auto* sprite = textureList_RoomSkin[i]->getComponent<engine::SpriteRenderer>()) {
      engine::setSprite(*sprite, "RoomSkin/" + store().getString(key));
    }
  }
  SetMyLevelHome();
}

// Hides all decorations before showing the current one, so the previous level's does not linger
// after an enlargement. The enlarge button needs both conditions: at player level 3 it shows for
// home level 6 but not for 7.
void HomeManager::SetMyLevelHome() {
  const int level = HomeLevel();
  for (const auto& decoration : expandDecoration) setActive(decoration, false);
  if (has(expandDecoration, level)) setActive(expandDecoration[level], true);
  ShowMyLevelHomeSpot(textureList_RoomSkin);
  setActive(btnHomeExpand, store().getInt(savekey::MyLevel) >= myHomeExpandUnlockLevel && level < myHomeMaxLevel);
}

// A spot opens at its table level and stays open above it: one listed at level 2 is there from
// home level 2 to 7. An index past the table's end does not exist.
bool HomeManager::SpotExists(std::size_t spot) const {
  return spot < intList_HomeSpotLevel.size() && HomeLevel() >= intList_HomeSpotLevel[spot];
}

// The list must be in `HomeSpot` row order, since the position in it is taken as the spot number.
void HomeManager::ShowMyLevelHomeSpot(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (std::size_t i = 0; i < objects.size(); ++i) setActive(objects[i], SpotExists(i));
}

// Prices the next level and keeps the price for Btn_Confirm_HomeExpand to charge. From home level
// 2 it is 1000 + 2 * 1000 = 3000: exactly 3000 coins enable the button, 2999 grey out both price
// and button.
void HomeManager::BtnOpenHomeExpand() {
  setText(textConfirm_HomeExpand, strConfirm);
  newExpandCost = ExpandCost(HomeLevel());
  const bool affordable = store().getInt(savekey::MyCoin) >= newExpandCost;
  setText(textCost,
          std::string(affordable ? kAffordable : kUnaffordable) + NumberFormat::N0(newExpandCost) + "</color>");
  setButton(btnConfirm_HomeExpand, affordable ? kConfirmActive : kConfirmInactive, affordable);
  // Paired with MyMoneySortingOrderDown in Btn_CloseHomeExpand; the panel should be closed through
  // that method so the two stay matched.
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderUp();
  setActive(panelHomeExpand, true);
  UITouch::boolUIOn = true;
}

void HomeManager::Btn_CloseHomeExpand() {
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderDown();
  setActive(panelHomeExpand, false);
  UITouch::boolUIOn = false;
}

// Does not check the coins itself: it relies on BtnOpenHomeExpand having set the price and enabled
// the button only when the player can pay.
void HomeManager::Btn_Confirm_HomeExpand() {
  store().setInt(savekey::MyHomeLevel, HomeLevel() + 1);
  // Charges the stored price, not a fresh one: the saved level has already risen, so going from 2
  // to 3 would otherwise cost 4000 instead of 3000.
  if (auto* money = MyMoneyManager::instance.get()) money->LoseMoney("Coin", newExpandCost);
  SetMyLevelHome();
  Btn_CloseHomeExpand();
  ReplayCurtain();
}

// Opening the editor once stores EditHome_New as 1, which keeps the "new" icon hidden from then
// on. The inventory stays closed until a spot is chosen.
void HomeManager::Btn_OpenEditHome() {
  setActive(uiEditHome, true);
  setActive(uiSelectRoomSkin, true);
  if (auto* editor = EditRoomManager::instance.get()) editor->HideOrShowUI(false);
  setActive(iconEditHome_New, false);
  store().setInt(savekey::EditHome_New, 1);
  for (std::size_t k = 0; k < intList_RoomSkinId.size(); ++k) SetSkinCountText(static_cast<int>(k));
  ShowSpotButtons();
  setActive(imageInventory, false);
}

void HomeManager::Btn_CloseEditHome() {
  setActive(uiEditHome, false);
  setActive(uiSelectRoomSkin, false);
  if (auto* editor = EditRoomManager::instance.get()) editor->HideOrShowUI(true);
  UITouch::boolUIOn = false;
}

// Brings back the buttons and backdrops that Btn_HomeSpot hid, limited to the spots the home level
// has opened.
void HomeManager::ShowSpotButtons() {
  for (std::size_t i = 0; i < btnList_SelectHomeSpot.size(); ++i) setActive(btnList_SelectHomeSpot[i], SpotExists(i));
  ShowMyLevelHomeSpot(bgList_SelectHomeSpot);
}

void HomeManager::SetSkinCountText(int skin) {
  if (!has(textList_RoomSkinCount, skin) || !has(intList_RoomSkinId, skin)) return;
  setText(textList_RoomSkinCount[skin], std::to_string(skinCount(intList_RoomSkinId[skin])));
}

int HomeManager::SkinIndexOf(const std::string& image) const {
  const auto it = std::find(strList_RoomSkinImage.begin(), strList_RoomSkinImage.end(), image);
  return it == strList_RoomSkinImage.end() ? -1 : static_cast<int>(it - strList_RoomSkinImage.begin());
}

// Opens one spot for dressing. strTabKind has to be set before ShowInventory, which filters by it.
void HomeManager::Btn_HomeSpot() {
  const int spot = tappedIndex();
  if (spot < 0 || static_cast<std::size_t>(spot) >= strList_HomeSpot.size()) return;
  indexSpot = spot;
  strTabKind = strList_HomeSpot[indexSpot];
  ShowInventory();
  // A spot's own position under its anchor is the view chosen for dressing it, inside the limits
  // the player can pan: a view beyond them could not be dragged back.
  if (has(textureList_RoomSkin, indexSpot)) {
    const engine::Vec3 local = textureList_RoomSkin[indexSpot]->transform().localPosition;
    MoveCamera({local.x, local.y, kDefaultCamPosition.z}, kSpotCamSize);
  }
  if (has(bgList_SelectHomeSpot, indexSpot)) setActive(bgList_SelectHomeSpot[indexSpot], false);
  setButtonImage(btnConfirm, kCheckInactive);
  // Remembers the row whose copy goes back when the skin is swapped. It is -1 when the saved image
  // is not in the table, and then no row is marked as in the room.
  previousIndexSkin = SkinIndexOf(store().getString(savekey::HomeSpot(indexSpot)));
  for (const auto& mark : iconList_InRoom) setActive(mark, false);
  // With the other spot buttons and the back button hidden, Btn_Confirm is what leads back to
  // choosing a spot.
  for (const auto& button : btnList_SelectHomeSpot) setActive(button, false);
  if (has(iconList_InRoom, previousIndexSkin)) setActive(iconList_InRoom[previousIndexSkin], true);
  UITouch::boolUIOn = true;
  ReplayCurtain();
  setActive(btnConfirm, true);
  setActive(btnBack, false);
}

// Lists skins of the chosen kind by ownership, not by free copies, so an owned skin whose copies
// are all on spots still appears, with a count of 0.
void HomeManager::ShowInventory() {
  for (const auto& button : btnList_RoomSkin) setActive(button, false);
  for (std::size_t k = 0; k < btnList_RoomSkin.size() && k < intList_RoomSkinId.size(); ++k) {
    if (strList_RoomSkinKind[k] != strTabKind || store().getInt(savekey::RoomSkin(intList_RoomSkinId[k])) <= 0)
      continue;
    setActive(btnList_RoomSkin[k], true);
    SetSkinCountText(static_cast<int>(k));
  }
  setActive(imageInventory, true);
}

// Swaps the skin and saves at once. If the spot wears row 2 with 0 free and the player taps row 5
// with 3 free, row 5 drops to 2 and row 2 rises to 1. A skin with no free copy, or the one already
// worn, changes nothing in the room or the save.
void HomeManager::Btn_ChangeRoomSkin() {
  const int skin = tappedIndex();
  if (skin < 0 || static_cast<std::size_t>(skin) >= intList_RoomSkinId.size()) return;
  indexSkin = skin;
  const int id = intList_RoomSkinId[indexSkin];
  if (skinCount(id) <= 0 || indexSkin == previousIndexSkin) return;
  const std::string& image = strList_RoomSkinImage[indexSkin];
  if (has(textureList_RoomSkin, indexSpot)) {
    if (auto* sprite = textureList_RoomSkin[indexSpot]->getComponent<engine::SpriteRenderer>()) {
      engine::setSprite(*sprite, "RoomSkin/" + image);
    }
  }
  setButtonImage(btnConfirm, kCheckActive);
  store().setString(savekey::HomeSpot(indexSpot), image);
  store().setInt(savekey::RoomSkinCount(id), skinCount(id) - 1);
  SetSkinCountText(indexSkin);
  // A spot wearing a skin the table no longer lists has no copy to give back.
  if (has(intList_RoomSkinId, previousIndexSkin)) {
    const int previousId = intList_RoomSkinId[previousIndexSkin];
    store().setInt(savekey::RoomSkinCount(previousId), skinCount(previousId) + 1);
    SetSkinCountText(previousIndexSkin);
    if (has(iconList_InRoom, previousIndexSkin)) setActive(iconList_InRoom[previousIndexSkin], false);
  }
  if (has(iconList_InRoom, indexSkin)) setActive(iconList_InRoom[indexSkin], true);
  // The new skin becomes the one to give back, so going from row 2 to 5 to 7 in one visit returns
  // the copy of 5 on the second swap.
  previousIndexSkin = indexSkin;
}

// Saves nothing, as Btn_ChangeRoomSkin has already done so; it only returns the editor to choosing
// a spot. Clearing the home uses it for the same purpose.
void HomeManager::Btn_Confirm() {
  ShowSpotButtons();
  setActive(imageInventory, false);
  setActive(btnConfirm, false);
  setActive(btnBack, true);
  UITouch::boolUIOn = false;
}

void HomeManager::Btn_HomeClear() {
  UITouch::boolUIOn = true;
  setText(textConfirm_HomeClear, strConfirm);
  setText(textMessage_HomeClear, systemText(kClearMessageText));
  setText(textCancel_HomeClear, systemText(kCancelText));
  setActive(panelHomeClear, true);
}

void HomeManager::Btn_CloseHomeClear() {
  UITouch::boolUIOn = false;
  setActive(panelHomeClear, false);
}

// The store is reset first because LoadHomeSpot redraws the room from it. Copies and spots must be
// reset together: refilling the counts while spots kept their skins would count the worn copies
// twice.
void HomeManager::Btn_Confirm_HomeClear() {
  SetDefaultHomeSopt();
  SetClearHome();
  ReplayCurtain();
  LoadHomeSpot();
  Btn_Confirm();
  Btn_CloseHomeClear();
}

// Skins not owned keep the picture the scene gave their button. An owned "Floor01" gets
// "Icon/RoomSkin/I_Floor01".
void HomeManager::SetShowIcon() {
  for (std::size_t k = 0; k < btnList_RoomSkin.size() && k < intList_RoomSkinId.size(); ++k) {
    if (store().getInt(savekey::RoomSkin(intList_RoomSkinId[k])) <= 0) continue;
    if (btnList_RoomSkin[k] && btnList_RoomSkin[k]->image) {
      btnList_RoomSkin[k]->image->sprite = "Icon/RoomSkin/I_" + strList_RoomSkinImage[k];
    }
  }
}

// Overwrites the free count with the separately kept workshop count instead of adding worn copies
// back. With a workshop count of 4, three on spots and one free, the result is 4.
void HomeManager::SetClearHome() {
  for (const int id : intList_RoomSkinId) {
    store().setInt(savekey::RoomSkinCount(id), store().getInt(savekey::RoomSkinCount_WorkShop(id)));
  }
}

// Writes only to the store; LoadHomeSpot puts the result on screen. Spots the home has not opened
// yet are included, so they are already dressed when they appear. No copies are subtracted for
// these first skins.
void HomeManager::SetDefaultHomeSopt() {
  for (std::size_t i = 0; i < strList_HomeSpot.size(); ++i) {
    const std::string& kind = strList_HomeSpot[i];
    if (kind == kFloor) store().setString(savekey::HomeSpot(static_cast<int>(i)), kDefaultFloor);
    if (kind == kWall) store().setString(savekey::HomeSpot(static_cast<int>(i)), kDefaultWall);
  }
}

// Reads the table again because the default columns are not kept in the lists. Both counts start
// equal, which is the state SetClearHome later returns to.
void HomeManager::GetDefaultRoomskin() {
  for (const CSVRow& row : CSVReader::Read("CSV/RoomSkin")) {
    if (row["default"].asInt() != 1) continue;
    const int id = row["id"].asInt();
    const int copies = row["defaultCount"].asInt();
    store().setInt(savekey::RoomSkin(id), 1);
    store().setInt(savekey::RoomSkinCount(id), copies);
    store().setInt(savekey::RoomSkinCount_WorkShop(id), copies);
  }
}

void HomeManager::SetIconEditHome_New() { setActive(iconEditHome_New, store().getInt(savekey::EditHome_New) == 0); }

// Does nothing when there is no StartSceneManager, so the home's changes still go through without
// the curtain.
void HomeManager::ReplayCurtain() {
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOnAndOff();
}

// Registers the members under string names. The lists built from the tables are left out, as awake
// fills them each time.
ENGINE_CLASS(HomeManager) {
  c.field("mainCam", &HomeManager::mainCam);
  c.field("uiEditHome", &HomeManager::uiEditHome);
  c.field("uiSelectRoomSkin", &HomeManager::uiSelectRoomSkin);
  c.field("btnBack", &HomeManager::btnBack);
  c.field("btnConfirm", &HomeManager::btnConfirm);
  c.field("imageInventory", &HomeManager::imageInventory);
  c.field("btnList_RoomSkin", &HomeManager::btnList_RoomSkin);
  c.field("textList_RoomSkinCount", &HomeManager::textList_RoomSkinCount);
  c.field("iconList_InRoom", &HomeManager::iconList_InRoom);
  c.field("textureList_RoomSkin", &HomeManager::textureList_RoomSkin);
  c.field("btnList_SelectHomeSpot", &HomeManager::btnList_SelectHomeSpot);
  c.field("bgList_SelectHomeSpot", &HomeManager::bgList_SelectHomeSpot);
  c.field("expandDecoration", &HomeManager::expandDecoration);
  c.field("panelHomeExpand", &HomeManager::panelHomeExpand);
  c.field("textCost", &HomeManager::textCost);
  c.field("textDescription", &HomeManager::textDescription);
  c.field("btnConfirm_HomeExpand", &HomeManager::btnConfirm_HomeExpand);
  c.field("textConfirm_HomeExpand", &HomeManager::textConfirm_HomeExpand);
  c.field("btnHomeExpand", &HomeManager::btnHomeExpand);
  c.field("iconEditHome_New", &HomeManager::iconEditHome_New);
  c.field("panelHomeClear", &HomeManager::panelHomeClear);
  c.field("textMessage_HomeClear", &HomeManager::textMessage_HomeClear);
  c.field("textConfirm_HomeClear", &HomeManager::textConfirm_HomeClear);
  c.field("textCancel_HomeClear", &HomeManager::textCancel_HomeClear);
  c.field("newExpandCost", &HomeManager::newExpandCost);
  c.field("indexSpot", &HomeManager::indexSpot);
  c.field("indexSkin", &HomeManager::indexSkin);
  c.field("previousIndexSkin", &HomeManager::previousIndexSkin);
  c.field("strTabKind", &HomeManager::strTabKind);
  c.field("strConfirm", &HomeManager::strConfirm);
  // Handlers take no arguments, which is why the spot and skin ones find their row through
  // tappedIndex.
  c.handler("BtnOpenHomeExpand", &HomeManager::BtnOpenHomeExpand);
  c.handler("Btn_CloseHomeExpand", &HomeManager::Btn_CloseHomeExpand);
  c.handler("Btn_Confirm_HomeExpand", &HomeManager::Btn_Confirm_HomeExpand);
  c.handler("Btn_OpenEditHome", &HomeManager::Btn_OpenEditHome);
  c.handler("Btn_CloseEditHome", &HomeManager::Btn_CloseEditHome);
  c.handler("Btn_HomeSpot", &HomeManager::Btn_HomeSpot);
  c.handler("Btn_ChangeRoomSkin", &HomeManager::Btn_ChangeRoomSkin);
  c.handler("Btn_Confirm", &HomeManager::Btn_Confirm);
  c.handler("Btn_HomeClear", &HomeManager::Btn_HomeClear);
  c.handler("Btn_CloseHomeClear", &HomeManager::Btn_CloseHomeClear);
  c.handler("Btn_Confirm_HomeClear", &HomeManager::Btn_Confirm_HomeClear);
}
