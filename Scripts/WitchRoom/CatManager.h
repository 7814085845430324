#pragma once

// The witch's cats in her room. The scene holds one animated object per `CatAnimation` row, in
// row order and named by its image + "_0", all hidden; this manager shows the ones the save puts
// in the room, where they stood and facing the way they faced. A new game starts with the witch
// asleep on the floor. The cat editor lists the owned animations by character, one tab each;
// at most one animation of a character stands in the room, so choosing another takes the first
// one's place and facing, and a character with nobody in the room appears at the view's centre,
// in front of all the furniture. While the editor is open the furniture turns see-through, and
// with the list closed the player carries (MoveCat), flips and withdraws the selected cat, or
// calls them all back; closing the editor saves where everyone was carried to.
//
// The cats stay opaque in every editor: no control dims them (CatColorA_Transparency is there
// for one that would).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class CatManager : public engine::Behaviour {
 public:
  static constexpr int kConfirmText = 201;
  static constexpr int kClearMessageText = 903;
  static constexpr int kCancelText = 216;
  static constexpr int kEditorHint = 2;
  static constexpr int kListClosedHint = 1;
  // A character's first animation in the room stands this deep: in front of every piece.
  static constexpr float kFreshCatZ = -16.0f;
  static constexpr float kTransparentAlpha = 120.0f / 255.0f;

  static inline engine::Ref<CatManager> instance;
  // The object name (image + "_0") of the selected cat: the one last pressed or placed.
  static inline std::string catImageName;
  // A cat is selected: flip and withdraw act on `catImageName`.
  static inline bool boolDelete = false;
  // An animation whose reward window, in another place, was closed with its place button: the
  // room places it once it is up.
  static inline std::string strPlaceFromReward;

  engine::Ref<engine::GameObject> mainCam;
  engine::Ref<engine::GameObject> uiEditCat;
  engine::Ref<engine::GameObject> imageInventory;
  engine::Ref<engine::GameObject> btnShowInventory;
  engine::Ref<engine::GameObject> btnHideInventory;
  engine::Ref<engine::GameObject> catGroup;
  engine::Ref<engine::GameObject> btnCatGroup_Hide;
  engine::Ref<engine::GameObject> btnCatGroup_Show;
  // One room object and one list button per `CatAnimation` row, in row order.
  std::vector<engine::Ref<engine::GameObject>> catList;
  std::vector<engine::Ref<engine::Button>> btnList_CatAnimation;
  // One tab per `NpcList` row with animations, in table order.
  std::vector<engine::Ref<engine::Button>> btnList_Tab;
  std::vector<engine::Ref<engine::Image>> iconList_Tab;
  std::vector<engine::Ref<engine::GameObject>> iconList_TabNew;
  engine::Ref<engine::GameObject> panelCatClear;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Text> textConfirm;
  engine::Ref<engine::Text> textMessage;
  engine::Ref<engine::GameObject> btnCancel;
  engine::Ref<engine::Text> textCancel;
  engine::Ref<engine::GameObject> iconEditCat_New;

  // Built at creation, in `CatAnimation` row order: the animation, its object's name and its
  // character; and the characters of the tabs.
  std::vector<std::string> strList_CatAnimation;
  std::vector<std::string> strList_CatImage;
  std::vector<std::string> strList_Who;
  std::vector<std::string> strList_TabCategory;

  int index = 0;
  int tabIndex = 0;
  engine::Vec3 posCat;
  float scaleCat = 1.0f;

  void awake() override;
  void start() override;
  void update() override;

  void Btn_OpenEditCat();
  void Btn_CloseEditCat();
  void Btn_Tab();
  void Btn_CatAnimation();
  void CatWithdraw();
  void CatRotate();
  void Btn_OpenCheckCatClear();
  void Btn_CloseCheckCatClear();
  void Btn_ConfirmCatClear();
  void SetInventory(bool boolImage, bool boolShowBtn);
  void Btn_ShowInventory();
  void Btn_HideInventory();
  void Btn_CatGroup_Show();
  void Btn_CatGroup_Hide();
  void CatColorA_Transparency();
  void CatColorA_Opacity();
  // A held editor button keeps the cats still until it is let go.
  void BtnPointerDown();
  void BtnPointerUp();
  void SaveCatPos();
  // Opens the cat editor on the animation's character and places it as a tap on its button
  // would; nothing when it stands in the room already or is not a `CatAnimation` row.
  void PlaceCatAnimation(const std::string& animation);

 private:
  void PlaceRow(int row);
  void DataTab();
  void DataCatAnimation();
  void SetDefaultCat();
  void ShowCats();
  void SetTabBtn();
  void SetCategory_New();
  void HideTabsWithoutCats();
  // The row whose object is named `name`; -1 when none is.
  int RowOfObject(const std::string& name) const;
  bool InRoom(std::size_t row) const;
  void SetCatColor(float alpha);
  void SetCatTouch(bool touchable);
  void HideSelection();

  // Whether cats could be carried when an editor button went down: letting go gives it back.
  bool canMoveBeforePress_ = false;
};
