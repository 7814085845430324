#pragma once

// The furniture of the witch's room. The scene holds one room object per `Furniture` row, in row
// order and named by its image, all hidden; this manager shows the ones the save puts in the
// room, where they stood and facing the way they faced. The first run of a new game furnishes the
// room with its eight pieces. While the room editor is open the player places pieces from the
// list (at the centre of the view, in front of everything placed before), drags them
// (MoveFurniture), flips and withdraws the selected one, and may clear the whole room; closing
// the editor saves where everything was dragged to.
//
// A piece is selected the moment it is pressed or placed, and the selection names that piece at
// once: a quick tap that never becomes a drag still makes the next flip or withdraw act on the
// tapped piece, not on one held earlier, and a flip with nothing ever pressed does nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class FurnitureManager : public engine::Behaviour {
 public:
  static constexpr int kConfirmText = 201;
  static constexpr int kClearMessageText = 902;
  static constexpr int kCancelText = 216;
  // How see-through the room's pieces are while the cat editor is open: 120 of 255.
  static constexpr float kTransparentAlpha = 120.0f / 255.0f;
  // Depth of a piece placed from the list, below the camera's y; each placement comes 0.1 nearer.
  static constexpr float kFirstPutDepth = -10.0f;
  static constexpr float kPutDepthStep = 0.1f;
  // The selection icon sits this far up the held piece's height, the focus frame this much wider
  // and taller than the placed piece (UI units, 100 a world unit).
  static constexpr float kSelectedIconHeight = 0.7f;
  static constexpr float kFocusMargin = 30.0f;
  static constexpr float kSelectedIconZ = -20.0f;
  static constexpr float kFocusZ = -30.0f;

  static inline engine::Ref<FurnitureManager> instance;
  // The selected piece's image: the one last pressed or dragged, or the one just placed.
  static inline std::string furnitureImage;
  static inline float selectedFurnitureX = 0.0f;
  static inline float selectedFurnitureY = 0.0f;
  static inline float selectedFurnitureHight = 0.0f;
  // A piece is selected: flip and withdraw act on `furnitureImage`.
  static inline bool boolDelete = false;
  // The `Furniture` images in row order: entry i names room object i.
  static inline std::vector<std::string> strList_FurnitureImage;

  std::vector<engine::Ref<engine::GameObject>> furnitureList;
  engine::Ref<engine::GameObject> iconSelectedFurniture;
  engine::Ref<engine::GameObject> icon_Focus;
  engine::Ref<engine::GameObject> panelRoomClear;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Text> textConfirm;
  engine::Ref<engine::Text> textMessage;
  engine::Ref<engine::GameObject> btnCancel;
  engine::Ref<engine::Text> textCancel;
  engine::Ref<engine::GameObject> mainCam;
  engine::Ref<engine::GameObject> iconEditRoom_New;
  float putFurnitureY = kFirstPutDepth;
  int furnitureIndex = 0;

  void awake() override;
  void start() override;

  void SetTag();
  void SetDefaultRoom();
  void SetSaveDefault();
  void ShowFurniture();
  // Places the piece named by `furnitureImage` at the centre of the view.
  void PutFurnitureToRoom();
  void ShowSelectedFurniture();
  void HideIconSelectedFurniture();
  // The frame around a freshly placed piece: its sprite's size in UI units, plus a margin.
  void ShowFocusGuide(float sizeW, float sizeH);
  void HideFocusGuide();
  void FurnitureRotate();
  void FurnitureWithdraw();
  void SaveFurniturePos();
  void Btn_OpenCheckRoomClear();
  void Btn_CloseCheckRoomClear();
  void Btn_ConfirmRoomClear();
  void FurnitureColorA_Transparency();
  void FurnitureColorA_Opacity();
  void SetEditRoom_New();
  void HideIcon_EditRoom_New();
  void HideList(const std::vector<engine::Ref<engine::GameObject>>& objects);

  // The room object of a piece, by its image; -1 for an image the table does not list.
  static int IndexOf(std::string_view image);

 private:
  void SetFurnitureColor(float alpha);
};
