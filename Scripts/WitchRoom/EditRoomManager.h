#pragma once

// The room editor. Its edit button hides the room's usual buttons and the money display and opens
// the list of owned furniture, on the all-furniture tab, with a tab per category. While the list
// is open the room stands still; closing the list lets the player carry, flip and withdraw the
// pieces, and a button opens the list again. Closing the editor saves where every piece stands.
// Each opening counts towards the day's furniture mission; the first opening and the first time
// the list is closed show their hints.
//
// `HideOrShowUI` is the switch the cat and home editors use too, to hide the room's buttons.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class EditRoomManager : public engine::Behaviour {
 public:
  static constexpr int kEditorHint = 0;
  static constexpr int kListClosedHint = 1;

  static inline engine::Ref<EditRoomManager> instance;
  // A piece whose reward window, in another place, was closed with its place button: the room
  // places it when it opens.
  static inline std::string strPlaceFromReward;

  engine::Ref<engine::GameObject> uiMyCoin;
  engine::Ref<engine::GameObject> uiRoom;
  engine::Ref<engine::GameObject> mainCam;
  engine::Ref<engine::Image> bg_TabAll;
  // One tab per `FurnitureKind` row, in order; a tab's own image is its highlight.
  std::vector<engine::Ref<engine::Button>> btnList_Tab;
  std::vector<engine::Ref<engine::Image>> iconList_Tab;
  std::vector<engine::Ref<engine::GameObject>> iconList_TabNew;
  // One list button per `Furniture` row, in row order.
  std::vector<engine::Ref<engine::Button>> btnList_Furniture;
  engine::Ref<engine::GameObject> imageInventory;
  engine::Ref<engine::GameObject> btnShowInventory;
  engine::Ref<engine::GameObject> btnHideInventory;
  engine::Ref<engine::GameObject> scrollContents_Furniture;

  // Built at creation from the tables, in their row order.
  std::vector<std::string> strList_Tab;
  std::vector<int> intList_FurnitureId;
  std::vector<std::string> strList_FurnitureKind;
  std::vector<std::string> strList_FurnitureImage;
  int tabIndex = 0;

  void awake() override;
  void start() override;

  void OpenEditRoom();
  void CloseEditRoom();
  void SetInventory(bool boolImage, bool boolShowBtn);
  void Btn_ShowInventory();
  void Btn_HideInventory();
  void Btn_TabAll();
  void Btn_TabFurniture();
  // A held editor button keeps the pieces still until it is let go.
  void BtnPointerDown();
  void BtnPointerUp();
  void HideOrShowUI(bool active);
  // Opens the editor and places the piece as a tap on its list button would.
  void PlaceFurniture(const std::string& image);

 private:
  void SetTag();
  void SetDefaultCategory();
  void DataFurnitureKind();
  void AddAllFurnitureToIdGrop();
  void SetTabBtn();
  void SetTabBtnHide();
  void ShowInventory();
  void SetCategory_New();
  void SetRectPosition();
  void HideOrShowList(const std::vector<engine::Ref<engine::Button>>& objects, bool active);
  bool Owned(std::size_t row) const;
  void ShowOwnedButton(std::size_t row, bool show);

  // Whether pieces could be carried when an editor button went down: letting go gives it back.
  bool canMoveBeforePress_ = false;
};
