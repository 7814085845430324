/*
 * Keeps the room's furniture and its save in step. A piece's position and horizontal scale are
 * saved under its image name, and a scale other than zero is what says that it stands in the room;
 * 1 and -1 are its two facings. `awake` fills a new game's save, then shows what the save holds.
 * Placing, flipping and withdrawing write to the save at once, while carried positions wait for
 * `SaveFurniturePos`, which the editor calls on closing. Flip and withdraw act on the piece named
 * by the static `furnitureImage`, and only while `boolDelete` is true.
 */
#include "Scripts/WitchRoom/FurnitureManager.h"

#include <algorithm>
#include <array>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/StartSceneManager.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/WitchRoom/EditRoomManager.h"
#include "Scripts/WitchRoom/MoveFurniture.h"
#include "engine/core/Registry.h"
#include "engine/world2d/WorldComponents.h"
#include "engine/world2d/WorldGeometry.h"

namespace {

// The room a new game starts in. Each Z is Y + 39, and Y + 59 for the rug, as carrying them there
// would have left them.
struct DefaultPiece {
  // Serves as the save key, so it has to match the `image` column of the furniture table;
  // `ShowFurniture` looks pieces up by that name.
  const char* image;
  float x;
  float y;
  float z;
  float scaleX;
};
// A smaller Z is nearer the viewer, so pieces lower on the screen cover those above them: WI_003
// at Y 5.47 has Z 44.47 and stands in front of WI_018 at Y 6.59 with Z 45.59. The rug is WI_020,
// whose 3.567 + 59 = 62.567 puts it behind all the others.
constexpr std::array<DefaultPiece, 8> kDefaultRoom{{
    {"WI_001", 1.702199f, 5.845878f, 44.84589f, 1.0f},
    {"WI_002", 2.613863f, 5.691018f, 44.69101f, 1.0f},
    {"WI_003", 3.092719f, 5.472969f, 44.47296f, 1.0f},
    {"WI_006", -0.3482766f, 5.141646f, 44.14165f, -1.0f},
    {"WI_007", 4.489823f, 4.794106f, 43.7941f, 1.0f},
    {"WI_020", 3.306744f, 3.567442f, 62.56744f, -1.0f},
    {"WI_019", 4.066548f, 6.25205f, 45.25204f, 1.0f},
    {"WI_018", 3.18152f, 6.585539f, 45.58554f, 1.0f},
}};

// A table row with this in its `pos` column leaves the object's tag as the scene set it.
constexpr const char* kNoDepthClass = "none";
constexpr const char* kConfirmActive = "UI/btn_Confirm_Active";
constexpr const char* kConfirmInactive = "UI/btn_Confirm_Inactive";

// Without an object the result is a default `Vec3`, so callers need no check of their own for a
// missing camera.
engine::Vec3 positionOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->position() : engine::Vec3{};
}

engine::SpriteRenderer* spriteOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->getComponent<engine::SpriteRenderer>() : nullptr;
}

// The test is against zero and not for a positive value, because a flipped piece is saved as -1. A
// deleted key reads as zero, which is how withdrawing takes a piece out.
bool inRoom(std::string_view image) { return store().getFloat(savekey::FurnitureScaleX(image)) != 0.0f; }

// The net result is an open list with carrying off. The first call is not lost, though:
// `Btn_HideInventory` also asks for the list-closed hint, which `SetInventory` alone would not.
void hideInventoryAndReopen() {
  if (auto* editor = EditRoomManager::instance.get()) {
    editor->Btn_HideInventory();
    editor->SetInventory(true, false);
  }
}

}  // namespace

// The order matters: `SetTag` builds the image list that `ShowFurniture` walks, and
// `SetDefaultRoom` must have written a new game's pieces before they are read back. The selection
// fields are static and outlive the room, so they are reset here.
void FurnitureManager::awake() {
  if (!instance) instance = this;
  boolDelete = false;
  selectedFurnitureX = 0.0f;
  selectedFurnitureY = 0.0f;
  putFurnitureY = kFirstPutDepth;
  SetTag();
  SetDefaultRoom();
  ShowFurniture();
  SetEditRoom_New();
}

// Once this has run the save no longer counts as new, and `SetDefaultRoom` leaves the player's
// room alone on later visits.
void FurnitureManager::start() {
  HideIconSelectedFurniture();
  HideFocusGuide();
  setActive(panelRoomClear, false);
  setText(textConfirm, systemText(kConfirmText));
  setText(textMessage, systemText(kClearMessageText));
  setText(textCancel, systemText(kCancelText));
  // The home's other managers read "saveDefault" at their creation, before this.
  store().setInt(savekey::Default, 1);
}

void FurnitureManager::SetTag() {
  strList_FurnitureImage.clear();
  const CSVTable& rows = CSVReader::Read("CSV/Furniture");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Added for each row, even one without an object, so that an index in this list stays the
    // table's row and fits `furnitureList`.
    strList_FurnitureImage.push_back(rows[i]["image"].asString());
    const std::string pos = rows[i]["pos"].asString();
    if (pos != kNoDepthClass && i < furnitureList.size() && furnitureList[i]) furnitureList[i]->setTag(pos);
  }
}

// Anything but a zero flag means the room has been started before; going on would put the starting
// pieces back over the player's own arrangement.
void FurnitureManager::SetDefaultRoom() {
  if (store().getInt(savekey::Default) != 0) return;
  SetSaveDefault();
  for (const DefaultPiece& piece : kDefaultRoom) {
    store().setFloat(savekey::FurniturePositionX(piece.image), piece.x);
    store().setFloat(savekey::FurniturePositionY(piece.image), piece.y);
    store().setFloat(savekey::FurniturePositionZ(piece.image), piece.z);
    store().setFloat(savekey::FurnitureScaleX(piece.image), piece.scaleX);
    // The same mark `PutFurnitureToRoom` sets, so the starting pieces count as having been placed
    // once.
    store().setInt(savekey::Furniture_New(piece.image), 1);
  }
}

// Makes the starting pieces owned; standing in the room is saved separately by `SetDefaultRoom`.
// The count is set to 1 and not added to, and the piece's category is marked as seen.
void FurnitureManager::SetSaveDefault() {
  for (const CSVRow& row : CSVReader::Read("CSV/Furniture")) {
    if (row["default"].asInt() != 1) continue;
    store().setInt(savekey::MyCollection(row["id"].asInt()), 1);
    store().setInt(savekey::FurnitureCategory_New(row["kind"].asString()), 1);
  }
}

// Everything is hidden first, then the pieces with a saved facing are shown, so whatever the scene
// left active has no effect. The shorter of the two lists sets the limit, as a row may lack its
// object.
void FurnitureManager::ShowFurniture() {
  HideList(furnitureList);
  const std::size_t count = std::min(furnitureList.size(), strList_FurnitureImage.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& image = strList_FurnitureImage[i];
    const float scaleX = store().getFloat(savekey::FurnitureScaleX(image));
    if (scaleX == 0.0f || !furnitureList[i]) continue;
    engine::GameObject& piece = *furnitureList[i];
    piece.setActive(true);
    piece.setPosition({store().getFloat(savekey::FurniturePositionX(image)),
                       store().getFloat(savekey::FurniturePositionY(image)),
                       store().getFloat(savekey::FurniturePositionZ(image))});
    piece.transform().localScale = {scaleX, 1.0f, 1.0f};
  }
}

// Gives the table row of the image, which is also its place in `furnitureList`, or -1 when the
// name is not in the table.
int FurnitureManager::IndexOf(std::string_view image) {
  const auto it = std::find(strList_FurnitureImage.begin(), strList_FurnitureImage.end(), image);
  return it == strList_FurnitureImage.end() ? -1 : static_cast<int>(it - strList_FurnitureImage.begin());
}

// Puts the piece named by `furnitureImage` at the centre of the view, so the caller must set that
// name first. With an unknown name or no object it returns before touching the save or the
// selection.
void FurnitureManager::PutFurnitureToRoom() {
  const int index = IndexOf(furnitureImage);
  if (index < 0 || static_cast<std::size_t>(index) >= furnitureList.size() || !furnitureList[index]) return;
  furnitureIndex = index;
  engine::GameObject& piece = *furnitureList[index];
  piece.setActive(true);
  const engine::Vec3 eye = positionOf(mainCam);
  store().setInt(savekey::Furniture_New(furnitureImage), 1);
  // This is what makes the piece count as in the room. Without it `SaveFurniturePos` would pass it
  // over and the place the player carries it to would be lost.
  store().setFloat(savekey::FurnitureScaleX(furnitureImage), 1.0f);
  store().setFloat(savekey::FurniturePositionX(furnitureImage), eye.x);
  store().setFloat(savekey::FurniturePositionY(furnitureImage), eye.y);
  // Where it lies until the editor closes and saves its real depth.
  store().setFloat(savekey::FurniturePositionZ(furnitureImage), eye.y);
  // Each piece placed since the room opened lies in front of the one placed before it.
  putFurnitureY -= kPutDepthStep;
  // The step has already been taken off, so the first piece lies at eye.y + `kFirstPutDepth` -
  // `kPutDepthStep` and the second one step nearer still. That keeps pieces dropped at the same
  // centre from sharing a depth.
  piece.setPosition({eye.x, eye.y, eye.y + putFurnitureY});
  piece.transform().localScale = {1.0f, 1.0f, 1.0f};
  if (const auto* sprite = piece.getComponent<engine::SpriteRenderer>()) {
    // The bounds are in world units and the focus frame is sized in pixels, hence the factor: a
    // sprite 2 units wide asks for 2 * `kPixelsPerUnit`. They are measured after the scale is set.
    const engine::Rect bounds = engine::spriteBounds(*sprite);
    ShowFocusGuide(bounds.width * engine::kPixelsPerUnit, bounds.height * engine::kPixelsPerUnit);
  }
  // The icon may still mark the piece selected before; the focus frame marks the new one, and the
  // flag below lets flip and withdraw act on it.
  HideIconSelectedFurniture();
  boolDelete = true;
}

// Reads the static position and height, so these must describe the selected piece before the call.
// The icon sits above the piece's position by `kSelectedIconHeight` times its height.
void FurnitureManager::ShowSelectedFurniture() {
  if (!iconSelectedFurniture) return;
  iconSelectedFurniture->setPosition(
      {selectedFurnitureX, selectedFurnitureY + selectedFurnitureHight * kSelectedIconHeight, kSelectedIconZ});
  iconSelectedFurniture->setActive(true);
}

void FurnitureManager::HideIconSelectedFurniture() { setActive(iconSelectedFurniture, false); }

// The frame is centred on the camera and not on a piece, which fits because a new piece is put at
// that same point. The margin is added once to each side length, not once per edge.
void FurnitureManager::ShowFocusGuide(float sizeW, float sizeH) {
  if (!icon_Focus) return;
  const engine::Vec3 eye = positionOf(mainCam);
  icon_Focus->setPosition({eye.x, eye.y, kFocusZ});
  if (auto* frame = spriteOf(icon_Focus)) frame->drawSize = {sizeW + kFocusMargin, sizeH + kFocusMargin};
  icon_Focus->setActive(true);
}

void FurnitureManager::HideFocusGuide() { setActive(icon_Focus, false); }

void FurnitureManager::FurnitureRotate() {
  if (!boolDelete) return;
  const int index = IndexOf(furnitureImage);
  if (index < 0 || static_cast<std::size_t>(index) >= furnitureList.size()) return;
  furnitureIndex = index;
  // Changing the sign turns 1 into -1 and back. Both the save and the object must get it, since
  // `SaveFurniturePos` later copies the object's scale over the saved one.
  const float scaleX = -store().getFloat(savekey::FurnitureScaleX(furnitureImage));
  store().setFloat(savekey::FurnitureScaleX(furnitureImage), scaleX);
  if (furnitureList[index]) furnitureList[index]->transform().localScale = {scaleX, 1.0f, 1.0f};
}

// After this `boolDelete` is false, so a second press does nothing until a piece is selected or
// placed again.
void FurnitureManager::FurnitureWithdraw() {
  if (!boolDelete) return;
  const int index = IndexOf(furnitureImage);
  if (index < 0 || static_cast<std::size_t>(index) >= furnitureList.size()) return;
  furnitureIndex = index;
  setActive(furnitureList[index], false);
  // Its place stays saved; only the facing, which says it is in the room, goes.
  store().deleteKey(savekey::FurnitureScaleX(furnitureImage));
  // Holds just until the end of the method when there is an editor: reopening the list there sets
  // the flag to true again.
  UITouch::boolUIOn = false;
  HideIconSelectedFurniture();
  HideFocusGuide();
  boolDelete = false;
  hideInventoryAndReopen();
}

void FurnitureManager::SaveFurniturePos() {
  const std::size_t count = std::min(furnitureList.size(), strList_FurnitureImage.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& image = strList_FurnitureImage[i];
    // A withdrawn piece's object keeps its old scale while hidden. Saving that would bring its
    // facing back and return the piece to the room at the next visit.
    if (!inRoom(image) || !furnitureList[i]) continue;
    const engine::GameObject& piece = *furnitureList[i];
    const engine::Vec3 at = piece.position();
    store().setFloat(savekey::FurniturePositionX(image), at.x);
    store().setFloat(savekey::FurniturePositionY(image), at.y);
    // Replaces the provisional depth that `PutFurnitureToRoom` stored with the one the object
    // really has.
    store().setFloat(savekey::FurniturePositionZ(image), at.z);
    store().setFloat(savekey::FurnitureScaleX(image), piece.transform().localScale.x);
  }
}

// Looks pieces up by object name and not by row, so each scene object must be named exactly as its
// image. The count serves only to tell an empty room from a furnished one, which decides whether
// the confirm button can be pressed.
void FurnitureManager::Btn_OpenCheckRoomClear() {
  int placed = 0;
  for (const auto& piece : furnitureList) {
    if (piece && inRoom(piece->name())) ++placed;
  }
  const bool anything = placed > 0;
  if (btnConfirm) {
    if (btnConfirm->image) btnConfirm->image->sprite = anything ? kConfirmActive : kConfirmInactive;
    btnConfirm->interactable = anything;
  }
  // An empty room's request has nothing to confirm, and its cancel button is then the only way
  // out of the window: without it the player would be shut in for good.
  setActive(btnCancel, true);
  setActive(panelRoomClear, true);
  MoveFurniture::boolCanMoveFurniture = false;
}

// Turns carrying on whatever it was before the window opened; a caller that wants it off must see
// to that afterwards.
void FurnitureManager::Btn_CloseCheckRoomClear() {
  setActive(panelRoomClear, false);
  MoveFurniture::boolCanMoveFurniture = true;
}

// Empties the room by dropping each facing; ownership and the saved positions are untouched, so
// the pieces can be placed again from the list.
void FurnitureManager::Btn_ConfirmRoomClear() {
  for (const auto& piece : furnitureList) {
    if (!piece) continue;
    piece->setActive(false);
    store().deleteKey(savekey::FurnitureScaleX(piece->name()));
  }
  HideIconSelectedFurniture();
  HideFocusGuide();
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOnAndOff();
  // Comes before the list is reopened, because closing the window allows carrying and the open
  // list must forbid it again. In the other order the pieces could be moved behind the list.
  Btn_CloseCheckRoomClear();
  hideInventoryAndReopen();
}

void FurnitureManager::FurnitureColorA_Transparency() { SetFurnitureColor(kTransparentAlpha); }

void FurnitureManager::FurnitureColorA_Opacity() { SetFurnitureColor(1.0f); }

// Hidden pieces are coloured too, so one shown later matches the rest. The colour is replaced as a
// whole, with white, so a tint on a sprite would not survive.
void FurnitureManager::SetFurnitureColor(float alpha) {
  for (const auto& piece : furnitureList) {
    if (auto* sprite = spriteOf(piece)) sprite->color = {1.0f, 1.0f, 1.0f, alpha};
  }
}

// Zero means the editor has not been opened yet; `EditRoomManager::OpenEditRoom` stores 1 the
// first time, and the mark then stays away for good.
void FurnitureManager::SetEditRoom_New() { setActive(iconEditRoom_New, store().getInt(savekey::EditRoom_New) == 0); }

void FurnitureManager::HideIcon_EditRoom_New() { setActive(iconEditRoom_New, false); }

void FurnitureManager::HideList(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& o : objects) setActive(o, false);
}

// `furnitureList` has to be in the order of the furniture table's rows, because the index from
// `IndexOf` is used on it directly.
ENGINE_CLASS(FurnitureManager) {
  c.field("furnitureList", &FurnitureManager::furnitureList);
  c.field("iconSelectedFurniture", &FurnitureManager::iconSelectedFurniture);
  c.field("icon_Focus", &FurnitureManager::icon_Focus);
  c.field("panelRoomClear", &FurnitureManager::panelRoomClear);
  c.field("btnConfirm", &FurnitureManager::btnConfirm);
  c.field("textConfirm", &FurnitureManager::textConfirm);
  c.field("textMessage", &FurnitureManager::textMessage);
  c.field("btnCancel", &FurnitureManager::btnCancel);
  c.field("textCancel", &FurnitureManager::textCancel);
  c.field("mainCam", &FurnitureManager::mainCam);
  c.field("iconEditRoom_New", &FurnitureManager::iconEditRoom_New);
  c.field("putFurnitureY", &FurnitureManager::putFurnitureY);
  c.field("furnitureIndex", &FurnitureManager::furnitureIndex);
  c.handler("FurnitureRotate", &FurnitureManager::FurnitureRotate);
  c.handler("FurnitureWithdraw", &FurnitureManager::FurnitureWithdraw);
  c.handler("Btn_OpenCheckRoomClear", &FurnitureManager::Btn_OpenCheckRoomClear);
  c.handler("Btn_CloseCheckRoomClear", &FurnitureManager::Btn_CloseCheckRoomClear);
  c.handler("Btn_ConfirmRoomClear", &FurnitureManager::Btn_ConfirmRoomClear);
  c.staticValue("furnitureImage", &FurnitureManager::furnitureImage);
  c.staticValue("selectedFurnitureX", &FurnitureManager::selectedFurnitureX);
  c.staticValue("selectedFurnitureY", &FurnitureManager::selectedFurnitureY);
  c.staticValue("selectedFurnitureHight", &FurnitureManager::selectedFurnitureHight);
  c.staticValue("boolDelete", &FurnitureManager::boolDelete);
  c.processStatic("strList_FurnitureImage", &FurnitureManager::strList_FurnitureImage);
  c.liveInstance(&FurnitureManager::instance);
}
