#pragma once

// The witch's home: how big it is, what its floors and walls are dressed in, and where the player
// last looked. The home grows a level at a time for coins (from player level 3, up to home level
// 7); each level shows its own decoration and opens more spots. Each spot (a floor or a wall)
// wears a room skin; the home editor lets the player choose a spot and put an owned skin on it,
// one copy of the skin per spot, and can return every spot to its first look. The view the
// player last panned and zoomed to comes back the next time the home opens.
//
// The view is saved when a pan or zoom has ended: once no finger is down and the camera stands
// somewhere other than the saved view. So it survives the game being swiped away, not only
// leaving the home by a button, and a drag in progress is never saved half-way.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldComponents.h"

class HomeManager : public engine::Behaviour {
 public:
  static constexpr int expandCost = 1000;
  static constexpr int myHomeExpandUnlockLevel = 3;
  static constexpr int myHomeMaxLevel = 7;
  // The new game's view of the room, and the zoom a spot is dressed at.
  static constexpr engine::Vec3 kDefaultCamPosition{1.73f, 5.4f, -50.0f};
  static constexpr float kDefaultCamSize = 3.0f;
  static constexpr float kSpotCamSize = 3.5f;
  static constexpr int kConfirmText = 201;
  static constexpr int kCancelText = 216;
  static constexpr int kExpandDescriptionText = 901;
  static constexpr int kClearMessageText = 904;

  engine::Ref<engine::GameObject> mainCam;
  engine::Ref<engine::GameObject> uiEditHome;
  engine::Ref<engine::GameObject> uiSelectRoomSkin;
  engine::Ref<engine::GameObject> btnBack;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::GameObject> imageInventory;
  // One per `RoomSkin` row, in row order.
  std::vector<engine::Ref<engine::Button>> btnList_RoomSkin;
  std::vector<engine::Ref<engine::Text>> textList_RoomSkinCount;
  std::vector<engine::Ref<engine::GameObject>> iconList_InRoom;
  // One per `HomeSpot` row, in row order: the room's sprite and the editor's button over its backdrop.
  std::vector<engine::Ref<engine::GameObject>> textureList_RoomSkin;
  std::vector<engine::Ref<engine::Button>> btnList_SelectHomeSpot;
  std::vector<engine::Ref<engine::GameObject>> bgList_SelectHomeSpot;
  // One room decoration per home level, 0 to 7.
  std::vector<engine::Ref<engine::GameObject>> expandDecoration;
  engine::Ref<engine::GameObject> panelHomeExpand;
  engine::Ref<engine::Text> textCost;
  engine::Ref<engine::Text> textDescription;
  engine::Ref<engine::Button> btnConfirm_HomeExpand;
  engine::Ref<engine::Text> textConfirm_HomeExpand;
  engine::Ref<engine::GameObject> btnHomeExpand;
  engine::Ref<engine::GameObject> iconEditHome_New;
  engine::Ref<engine::GameObject> panelHomeClear;
  engine::Ref<engine::Text> textMessage_HomeClear;
  engine::Ref<engine::Text> textConfirm_HomeClear;
  engine::Ref<engine::Text> textCancel_HomeClear;

  // Built at creation from the tables, in their row order.
  std::vector<int> intList_RoomSkinId;
  std::vector<std::string> strList_RoomSkinKind;
  std::vector<std::string> strList_RoomSkinImage;
  std::vector<std::string> strList_HomeSpot;
  std::vector<int> intList_HomeSpotLevel;

  int newExpandCost = 0;
  // The spot being dressed, the skin row just put on it and the row it wore before that.
  int indexSpot = 0;
  int indexSkin = 0;
  int previousIndexSkin = -1;
  std::string strTabKind;
  std::string strConfirm;

  void awake() override;
  void start() override;
  void update() override;

  void BtnOpenHomeExpand();
  void Btn_CloseHomeExpand();
  void Btn_Confirm_HomeExpand();
  void Btn_OpenEditHome();
  void Btn_CloseEditHome();
  void Btn_HomeSpot();
  void Btn_ChangeRoomSkin();
  void Btn_Confirm();
  void Btn_HomeClear();
  void Btn_CloseHomeClear();
  void Btn_Confirm_HomeClear();
  void SaveMainCam();

  void LoadMainCam();
  void LoadHomeSpot();
  void SetMyLevelHome();
  void ShowMyLevelHomeSpot(const std::vector<engine::Ref<engine::GameObject>>& objects);
  void ShowInventory();
  void SetShowIcon();
  void SetClearHome();
  void SetDefaultHomeSopt();
  void GetDefaultRoomskin();
  void SetIconEditHome_New();

  // The home level as saved, held to 0..7.
  static int HomeLevel();
  // The enlargement's price from home level `level`: 1000 coins for the first, 1000 more each.
  static int ExpandCost(int level) { return expandCost + level * expandCost; }

 private:
  // The skin row wearing `image`; -1 for an image the table does not list.
  int SkinIndexOf(const std::string& image) const;
  bool SpotExists(std::size_t spot) const;
  void ShowSpotButtons();
  void SetSkinCountText(int skin);
  void ReplayCurtain();
  void MoveCamera(engine::Vec3 position, float size);
  engine::Camera* camera() const;
};
