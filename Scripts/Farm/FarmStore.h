#pragma once

// The farm store: one button per pet of the `Pet` table, by pet index. An owned pet's button is
// faded, marked sold out and does not respond; any other opens the purchase window, whose price
// and confirm button go grey and dead while the coins do not cover it. Closing the store after
// a purchase reloads the farm so that the new pet walks in; buying the last pet closes the store
// for good.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class FarmStore : public engine::Behaviour {
 public:
  static constexpr int kConfirmText = 202;
  static constexpr int kTitleText = 1612;

  std::vector<engine::Ref<engine::Button>> btnList_Item;
  std::vector<engine::Ref<engine::Image>> imageList_Icon;
  std::vector<engine::Ref<engine::GameObject>> imageList_SoldOut;
  std::vector<engine::Ref<engine::Text>> textList_Cost;
  engine::Ref<engine::GameObject> panelFarmStore;
  engine::Ref<engine::Text> textTitle_Store;
  engine::Ref<engine::GameObject> panelBuyItem;
  engine::Ref<engine::Image> imageItem;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textCost;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Text> textConfirm;
  engine::Ref<engine::GameObject> btnFarmStore;
  // A pet was bought during this visit to the store.
  bool boolBuyItem = false;
  // The pet in the purchase window.
  int index = 0;

  void start() override;

  void Btn_OpenFarmStore();
  void Btn_CloseFarmStore();
  // A pet's button: the pet is the index the button was given.
  void Btn_OpenBuyItem();
  void Btn_Confirm();
  void Btn_CloseBuyItem();

 private:
  void SetTag();
  void HideFarmStore();
  void ShopimageList();
  void SetCost(int cost);
  bool Owned(std::size_t pet) const;
};
