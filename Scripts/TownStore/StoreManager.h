#pragma once

// The furniture store of the town store: one capsule machine per befriended townsperson and the
// point store. A capsule costs 50 cash and gives one of its machine's pieces: first the rarity
// (30 % rare, 70 % normal), then a piece of that rarity, each as likely. A piece already owned
// is a duplicate and pays one store point instead; store points buy chosen pieces in the point
// store. A machine whose pieces are all owned is complete and closes for good.
//
// A capsule is decided, paid and granted in the tap that buys it; the opening show that follows
// only reveals what was drawn. Leaving the scene or closing the game during the show therefore
// never loses a paid capsule, and the spin button stays dead until the show has revealed it, so
// a second tap cannot pay again.
//
// The selected machine's pieces are class-wide lists, read by the list rows.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class StoreManager : public engine::Behaviour {
 public:
  static constexpr int cost = 50;
  static constexpr int rarityRand_Rare = 30;
  // The opening show: the closed capsule, then the open one, then the reveal.
  static constexpr double kCapsuleShakeSeconds = 3.5;
  static constexpr double kCapsuleOpenSeconds = 1.0;
  static constexpr double kRevealSeconds = 1.0;

  static inline engine::Ref<StoreManager> instance;

  // The selected machine's pieces, in store order.
  static inline std::vector<int> intList_SelectedFurnitureId;
  static inline std::vector<int> intList_SelectedFurniturePoint;
  static inline std::vector<std::string> strList_SelectedFurnitureIcon;
  static inline std::vector<std::string> strList_SelectedFurnitureName;
  static inline std::vector<std::string> strList_SelectedFurnitureRarity;
  static inline std::vector<std::string> strList_SelectedCatAnimation;

  // The capsule store.
  engine::Ref<engine::GameObject> panelStore_Capsule;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::GameObject> icon_StoreNew;
  engine::Ref<engine::GameObject> btnPointStore;
  std::vector<engine::Ref<engine::Image>> imageList_Capsule;
  std::vector<engine::Ref<engine::Text>> textList_CapsuleName;
  std::vector<engine::Ref<engine::Button>> btnList_Capsule;
  std::vector<engine::Ref<engine::GameObject>> iconList_Complete;
  std::vector<engine::Ref<engine::GameObject>> iconList_Locker;
  std::vector<engine::Ref<engine::GameObject>> imageList_Effect;
  // A machine's pieces and its spin button.
  engine::Ref<engine::GameObject> panelCapsuleDetail;
  engine::Ref<engine::Image> imageCapsuleDetail_CapsuleMachine;
  engine::Ref<engine::Text> textDescription_CapsuleToy;
  engine::Ref<engine::GameObject> scrollContents_Capsule;
  std::vector<engine::Ref<engine::GameObject>> bgList_Furniture;
  engine::Ref<engine::Text> textCost;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Text> textConfirm;
  // The opening show.
  engine::Ref<engine::GameObject> panelCapsuleAnimation;
  engine::Ref<engine::Image> imageCapsuleAnimation_CapsuleMachine;
  engine::Ref<engine::GameObject> imageCapsuleAnimation_BgOpenCapsule;
  engine::Ref<engine::Image> imageCapsuleAnimation_OpenCapsule;
  engine::Ref<engine::Image> imageCapsuleAnimation_Capsule;
  // A duplicate.
  engine::Ref<engine::GameObject> panelRewardDuplication;
  engine::Ref<engine::Image> imageItem_Duplication;
  engine::Ref<engine::Text> textName_Duplication;
  engine::Ref<engine::Text> textMessage_Duplication;
  engine::Ref<engine::Text> textConfirm_Duplication;
  // The store points' display.
  engine::Ref<engine::GameObject> imageMyStorePoint;
  engine::Ref<engine::GameObject> effectMyStorePoint;
  engine::Ref<engine::Text> textMyStorePoint;
  engine::Ref<engine::Text> textMyStorePointName;
  // The point store.
  engine::Ref<engine::GameObject> panelPointStore;
  engine::Ref<engine::Text> textTitle_PointStore;
  engine::Ref<engine::Text> textDescription_PointStore;
  std::vector<engine::Ref<engine::Button>> btnList_PointStore;
  std::vector<engine::Ref<engine::Text>> textList_PointStoreCapsuleName;
  engine::Ref<engine::GameObject> panelPointStoreDetail;
  engine::Ref<engine::GameObject> scrollContents_PointStore;
  std::vector<engine::Ref<engine::GameObject>> btnList_PointStoreFurniture;
  engine::Ref<engine::GameObject> panelPointStore_BuyItem;
  engine::Ref<engine::Image> imageItem;
  engine::Ref<engine::Text> textItemName_BuyItem;
  engine::Ref<engine::Text> textCost_BuyItem;
  engine::Ref<engine::Button> btnConfirm_BuyItem;
  engine::Ref<engine::Text> textConfirm_BuyItem;
  engine::Ref<engine::GameObject> btnShowCatAnimation;
  // The odds.
  engine::Ref<engine::GameObject> panelRateInfo;
  engine::Ref<engine::Text> textRateInfo;

  // Per machine, in `NpcList` order.
  std::vector<std::string> strList_Npc;
  std::vector<std::string> strList_CapsuleName;
  // Per store piece, in `Furniture` order.
  std::vector<int> intList_FurnitureId;
  std::vector<int> intList_FurniturePoint;
  std::vector<std::string> strList_FurnitureIcon;
  std::vector<std::string> strList_FurnitureName;
  std::vector<std::string> strList_FurnitureStyle;
  std::vector<std::string> strList_FurnitureRarity;
  std::vector<std::string> strList_CatAnimation;
  // The pieces of the drawn rarity.
  std::vector<int> intList_SelectedFurnitureId_Rand;
  std::vector<std::string> strList_SelectedFurnitureIcon_Rand;
  std::vector<std::string> strList_SelectedFurnitureName_Rand;
  std::vector<std::string> strList_SelectedCatAnimation_Rand;
  // The machine in the capsule view; in the point store, the piece in the buy window.
  int index_Capsule = 0;
  // The machine in the point store.
  int pointStoreIndex_Capsule = 0;
  std::string strRandCapsuleRaity;
  int pointCost = 0;
  std::vector<std::string> strList_Description;
  std::string strLanguage;

  void awake() override;
  void start() override;

  void OpenStore();
  void CloseStore();
  void Btn_OpenCapsule();
  void Btn_CloseCapsuleDetail();
  void Btn_Confirm_Gacha();
  void Btn_Confirm_Duplication();
  void ShowCatAnimation();
  void Btn_OpenPointStore();
  void Btn_ClosePointStore();
  void Btn_OpenPointStoreDetail();
  void Btn_ClosePointStoreDetail();
  void Btn_PointStoreFurniture();
  void ShowCatAnimation_PointStore();
  void Btn_ConfirmPointStoreBuyItem();
  void Btn_CloseBuyItem();
  void Btn_OpenRateInfo();
  void Btn_CloseRateInfo();
  void SetMyStorePoint(bool image, bool effect);

  // Whether piece `id` is in the player's collection.
  static bool Owned(int id);

 private:
  // What one capsule gave: the piece, and whether it was a duplicate.
  struct Capsule {
    int id = 0;
    std::string icon;
    std::string name;
    std::string animation;
    bool duplicate = false;
  };

  void DataNpcList();
  void DataFurniture();
  void SetTag();
  void SetShowCapsuleList();
  void SetSelectedFurniture();
  void SetSelectedCapsuleList();
  bool Met(std::size_t machine) const;
  bool AllSelectedOwned() const;
  // Draws and grants one capsule of the selected machine.
  Capsule SetRandCapsule();
  void RevealCapsule(const Capsule& capsule);
  void SetCompleteStore();
  void SetCompletePointStore();
  engine::Sequence OpenCapsule(Capsule capsule);

  // From the spin to the end of its show.
  bool boolOpening_ = false;
};
